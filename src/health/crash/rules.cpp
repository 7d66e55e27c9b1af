/*
 * Maps the text of a crash to advice for the player, in Czech and English. first_matching_rule
 * walks a fixed table of regular expressions from top to bottom and returns the diagnosis of the
 * first that matches, or the generic one at the end. The order of the table is therefore part of
 * its meaning, while the place of a match within the log plays no role.
 */
#include "health/crash/rules.h"

#include <re2/re2.h>

namespace qm::health {
namespace {

// RE2 objects can be neither copied nor moved, so the rules are built in place in a plain array. A
// std::vector filled from an initializer list would not compile.
struct CrashRule {
    RE2 pattern;
    Diagnosis diagnosis;
};

// The order matters: a narrower cause stands before the wider one that would also match.
const auto& crash_rules() {
    // Built on the first call and kept until the program ends, so each pattern is compiled once. A
    // log line with "EXCEPTION_ACCESS_VIOLATION" and "nvoglv64.dll" matches the driver rule;
    // without a driver's name it falls through to the native crash. The other way round, the
    // driver rule could never be reached. Both names must be on one line, since a dot does not
    // match a line break in RE2. The texts go by position: Czech title, English title, Czech
    // advice, English advice. A swapped pair would still compile.
    static const CrashRule rules[] = {
        {"OutOfMemoryError",
         {"Došla paměť (RAM)", "Out of memory (RAM)",
          "Hře nestačí přidělená RAM. Přidej jí víc v nastavení instance (6–8 GB pro velké modpacky), nebo "
          "ubírej shadery / Distant Horizons.",
          "The game doesn't have enough RAM. Give it more in the instance settings (6–8 GB for big "
          "modpacks), or turn down shaders / Distant Horizons."}},
        {"UnsupportedClassVersionError|has been compiled by a more recent version of the Java Runtime",
         {"Špatná verze Javy", "Wrong Java version",
          "Některý mod potřebuje novější Javu. V nastavení instance smaž vlastní cestu k Javě — launcher "
          "stáhne správnou sám.",
          "A mod needs a newer Java. Clear the custom Java path in the instance settings — the launcher "
          "downloads the right one itself."}},
        {"(?i)Incompatible mods? found|Mod resolution failed|requires (any version|version) .* of",
         {"Nekompatibilní mody", "Incompatible mods",
          "Některý mod chce jinou verzi jiného modu nebo Minecraftu. Podívej se na zvýrazněný řádek — "
          "napíše, co chybí nebo co je špatně.",
          "A mod wants a different version of another mod or of Minecraft. Check the highlighted line — it "
          "says what's missing or wrong."}},
        {"(?i)duplicate mod|Found duplicate mods|DuplicateModsFoundException",
         {"Stejný mod je tam dvakrát", "The same mod is installed twice",
          "V seznamu modů je jeden mod ve dvou verzích. Starší smaž.",
          "One mod is in the list in two versions. Delete the older one."}},
        {"(?i)Could not find required mod|requires mod|Missing or unsupported mandatory dependencies",
         {"Chybí závislost", "Missing dependency",
          "Některý mod potřebuje další mod. Najdi ho v prohlížeči modů (typicky Fabric API, Architectury, "
          "Cloth Config).",
          "A mod needs another mod. Find it in the mod browser (usually Fabric API, Architectury, Cloth "
          "Config)."}},
        {"(?i)Mixin apply .* failed|MixinApplyError|InvalidInjectionException|Mixin transformation of .* "
         "failed",
         {"Konflikt modů (Mixin)", "Mod conflict (Mixin)",
          "Dva mody se perou o stejnou část hry. Podezřelý mod je uvedený níže — vypni ho a zkus to znovu.",
          "Two mods are fighting over the same part of the game. The suspected mod is listed below — disable "
          "it and try again."}},
        {"(?i)Pixel format not accelerated|GLFW error 65542|WGL: The driver does not appear to support "
         "OpenGL",
         {"Problém s grafickým ovladačem", "Graphics driver problem",
          "Aktualizuj ovladač grafiky (NVIDIA/AMD/Intel). Na notebooku přepni Javu na výkonnou grafiku.",
          "Update your graphics driver (NVIDIA/AMD/Intel). On a laptop, set Java to use the dedicated GPU."}},
        {R"((?i)EXCEPTION_ACCESS_VIOLATION.*(atio6axx|nvoglv|ig[\pL\pM\pN_]+icd))",
         {"Pád grafického ovladače", "Graphics driver crash",
          "Aktualizuj ovladač grafiky, vypni shadery a zkus to znovu.",
          "Update your graphics driver, turn off shaders and try again."}},
        {"(?i)EXCEPTION_ACCESS_VIOLATION",
         {"Nativní pád hry", "Native game crash",
          "Často ho způsobí shadery, Distant Horizons nebo overlaye (Discord, MSI Afterburner). Zkus je "
          "vypnout.",
          "Often caused by shaders, Distant Horizons or overlays (Discord, MSI Afterburner). Try turning "
          "them off."}},
        {"(?i)Failed to (create|initialize) (the )?(Sodium|Iris)",
         {"Sodium / Iris se nespustil", "Sodium / Iris failed to start",
          "Aktualizuj ovladač grafiky nebo vypni Iris / Sodium Extra.",
          "Update your graphics driver or disable Iris / Sodium Extra."}},
        {R"((?i)Failed to login: Invalid session|Invalid session \(Try restarting your game)",
         {"Neplatné přihlášení", "Invalid session", "Odhlas a znovu přihlas svůj Microsoft účet v launcheru.",
          "Sign out and back in to your Microsoft account in the launcher."}},
    };
    // The return type is a reference to the array with its length, which lets the caller loop over
    // it directly.
    return rules;
}

// Diagnosis holds only views, so its texts must outlive every use. String literals do, here as in
// the table.
constexpr Diagnosis unknown_cause{"Hra spadla", "The game crashed",
                                  "Nepoznal jsem přesnou příčinu. Zkus vypnout naposledy přidané mody, nebo "
                                  "pošli log (tlačítko Kopírovat log).",
                                  "I couldn't tell the exact cause. Try disabling the most recently added "
                                  "mods, or share the log (Copy log button)."};

}  // namespace

// The result refers to static data and stays valid after `log` is gone.
const Diagnosis& first_matching_rule(const std::string& log) {
    // An earlier rule wins even if its match comes later in the log: with a Mixin failure at the
    // top and an "OutOfMemoryError" at the end, the player is told about memory.
    for (const auto& [pattern, diagnosis] : crash_rules()) {
        // Searches the whole log, not just its start. RE2 does not throw on a pattern that fails
        // to compile; such a rule simply never matches, so a new one needs a try with a real log.
        if (RE2::PartialMatch(log, pattern)) return diagnosis;
    }
    return unknown_cause;
}

}  // namespace qm::health
