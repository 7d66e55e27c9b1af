/*
 * Translates the server's error texts into words for the player. The server's English text itself
 * is the key into a fixed table, and each row carries the Czech and the English wording. A text
 * without a row comes back unchanged, so a new server error still reaches the player, only
 * untranslated.
 */
#include "social/error_texts.h"

#include "core/language.h"

namespace qm::social {
namespace {

struct KnownError {
    std::string_view server_text;
    std::string_view czech;
    std::string_view english;
};

// The first column must repeat the server's wording to the letter, with its case and its
// punctuation: the row about name length has an en dash in "3–16", and a plain hyphen there would
// not match. Several server texts may share one wording, as "not signed in" and "session expired"
// do. No server text appears twice, so the order of the rows does not matter.
constexpr KnownError known_errors[]{
    {"that's you", "To jsi ty :)", "That's you :)"},
    {"not signed in", "Přihlášení vypršelo, přihlas se znovu", "Your session expired, sign in again"},
    {"session expired", "Přihlášení vypršelo, přihlas se znovu", "Your session expired, sign in again"},
    {"already friends", "Už jste přátelé", "You're already friends"},
    {"the party is full", "Party je plná (max 8)", "The party is full (max 8)"},
    {"the invite expired", "Pozvánka už neplatí", "The invite expired"},
    {"file is over 300 MB", "Soubor je větší než 300 MB", "The file is over 300 MB"},
    {"already in your party", "Už je v tvojí party", "Already in your party"},
    {"wrong name or password", "Špatné heslo", "Wrong password"},
    {"that name is already taken",
     "Tohle jméno už má někdo jiný — přihlas se heslem, nebo si udělej offline účet s jiným jménem",
     "That name is already taken — sign in with the password, or make an offline account with another name"},
    {"you can only invite friends", "Do party můžeš pozvat jen přátele",
     "You can only invite friends to a party"},
    {"you can only message friends", "Psát můžeš jen přátelům", "You can only message friends"},
    {"only the party leader can do that", "Tohle může jen vedoucí party",
     "Only the party leader can do that"},
    {"player doesn't use Quelmar Client yet", "Tenhle hráč ještě nepoužívá Quelmar Client",
     "That player doesn't use Quelmar Client yet"},
    {"that name belongs to a premium account",
     "Tohle jméno patří prémiovému (koupenému) účtu, offline ho použít nejde. Přidej si offline účet s jiným "
     "jménem.",
     "That name belongs to a premium (bought) account, so it can't be used offline. Add an offline account "
     "with another name."},
    {"too many attempts, try again in 10 minutes", "Moc pokusů, zkus to za 10 minut",
     "Too many attempts, try again in 10 minutes"},
    {"the password must have at least 6 characters", "Heslo musí mít aspoň 6 znaků",
     "The password needs at least 6 characters"},
    {"the name must be 3–16 letters, digits or _", "Jméno musí mít 3–16 znaků (písmena, číslice, _)",
     "The name must be 3–16 letters, digits or _"},
};

}  // namespace

std::string social_error_text(std::string_view server_text) {
    for (const auto& known : known_errors) {
        // Czech goes first and English second, as everywhere with tr. "the party is full" becomes
        // "Party je plná (max 8)" or "The party is full (max 8)"; "The party is full" with a
        // capital finds no row.
        if (known.server_text == server_text) return tr(known.czech, known.english);
    }
    return std::string{server_text};
}

}  // namespace qm::social
