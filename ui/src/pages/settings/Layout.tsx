import { Button, Chip, Icon, Picture, SelectBox, SettingRow, Slider, Switch } from "../../components";
import { fileUrl } from "../../host";
import {
  type Bilingual,
  NAV_PAGES,
  pickPicture,
  playSound,
  saveUiPrefs,
  t,
  toastError,
  toggled,
  tr,
  useStore,
} from "../../runtime";
import { NAV } from "../../shell/nav";
import { PrefSegments, PrefSlider, PrefSwitch, SettingSwitch } from "./rows";
import { SidebarPages, SidebarShortcuts } from "./SidebarRows";

const HOME_SECTIONS: Record<string, Bilingual> = {
  versions: ["Verze Minecraftu", "Minecraft versions"],
  instances: ["Moje instance", "My instances"],
  friends: ["Kamarádi", "Friends"],
  news: ["Novinky", "News"],
};

const asPercent = (share: number) => `${Math.round(share * 100)} %`;

function WallpaperRows() {
  const bgImage = useStore((state) => state.prefs.bgImage);
  const title = tr("Obrázek na pozadí", "Background picture");

  async function choose() {
    const path = await pickPicture(title);
    if (path) saveUiPrefs({ bgImage: path });
  }

  return (
    <>
      <SettingRow
        stacked
        title={title}
        hint={tr(
          "Vlastní tapeta za celým launcherem, třeba screenshot z tvého světa.",
          "Your own wallpaper behind the whole launcher, e.g. a screenshot of your world.",
        )}
      >
        <span className="thumb settings-wallpaper">
          <Picture
            src={bgImage && fileUrl(bgImage)}
            fallback={<Icon name="image" size={26} stroke={1.5} />}
          />
        </span>
        <Button icon="upload" onClick={() => choose().catch(toastError)}>
          {tr("Vybrat obrázek", "Choose picture")}
        </Button>
        {bgImage && (
          <Button variant="ghost" onClick={() => saveUiPrefs({ bgImage: "" })}>
            {tr("Odebrat", "Remove")}
          </Button>
        )}
      </SettingRow>
      {bgImage && (
        <>
          <PrefSlider
            name="bgDim"
            title={tr("Ztmavení", "Darkening")}
            min={0}
            max={0.9}
            step={0.05}
            format={asPercent}
          />
          <PrefSlider
            name="bgBlur"
            title={tr("Rozmazání", "Blur")}
            min={0}
            max={30}
            step={1}
            format={(pixels) => `${pixels} px`}
          />
          <PrefSwitch
            name="glass"
            title={tr("Průhledné panely", "Glass panels")}
            hint={tr(
              "Karty a menu jsou poloprůhledné a pozadí přes ně prosvítá.",
              "Cards and menus are translucent and the background shows through.",
            )}
          />
        </>
      )}
    </>
  );
}

function ShapeRows() {
  return (
    <>
      <PrefSegments
        name="radius"
        title={tr("Zaoblení", "Corners")}
        labels={{
          sharp: tr("Ostré", "Sharp"),
          normal: tr("Normální", "Normal"),
          round: tr("Kulaté", "Round"),
        }}
      />
      <PrefSlider
        name="scale"
        title={tr("Velikost rozhraní", "Interface size")}
        min={0.85}
        max={1.25}
        step={0.05}
        format={asPercent}
      />
      <PrefSegments
        name="font"
        title={tr("Písmo", "Font")}
        labels={{
          inter: "Inter",
          system: tr("Systémové", "System"),
          rounded: tr("Oblé", "Rounded"),
          mono: "Mono",
        }}
      />
      <PrefSwitch
        name="animations"
        title={tr("Animace", "Animations")}
        hint={tr("Vypni na slabších PC nebo když tě ruší.", "Turn off on slower PCs or if they bother you.")}
      />
      <PrefSegments
        name="sidebar"
        title={tr("Postranní panel", "Sidebar")}
        hint={tr(
          "Široký se sekcemi, nebo jen ikony. V úzkém okně se ikony zapnou samy.",
          "Wide with sections, or icons only. Narrow windows switch to icons by themselves.",
        )}
        labels={{ full: tr("Široký", "Wide"), compact: tr("Jen ikony", "Icons") }}
      />
      <PrefSegments
        name="density"
        title={tr("Hustota", "Density")}
        hint={tr("Kompaktní vejde víc věcí na obrazovku.", "Compact fits more on screen.")}
        labels={{ comfortable: tr("Pohodlná", "Comfortable"), compact: tr("Kompaktní", "Compact") }}
      />
    </>
  );
}

function SoundRows() {
  const { sounds, soundVolume } = useStore((state) => state.prefs);
  const title = tr("Zvuky rozhraní", "Interface sounds");

  function setVolume(volume: number) {
    saveUiPrefs({ soundVolume: volume });
    playSound("done");
  }

  return (
    <>
      <SettingRow
        title={title}
        hint={tr(
          "Krátký zvuk při spuštění hry, dokončení, pádu hry, zprávě od kamaráda a achievementu.",
          "A short sound when the game starts, something finishes, the game crashes, a friend writes or you earn an achievement.",
        )}
      >
        {sounds && (
          <div className="inline settings-volume">
            <Slider
              label={tr("Hlasitost", "Volume")}
              min={0}
              max={1}
              step={0.05}
              value={soundVolume}
              onCommit={setVolume}
            />
            <Button small icon="volume" onClick={() => playSound("launch", true)}>
              {tr("Vyzkoušet", "Try")}
            </Button>
          </div>
        )}
        <Switch label={title} on={sounds} onChange={(on) => saveUiPrefs({ sounds: on })} />
      </SettingRow>
      {sounds && (
        <PrefSwitch
          name="clickSounds"
          title={tr("Zvuky kliknutí", "Click sounds")}
          hint={tr(
            "Jemné cvaknutí na tlačítkách a přepínačích — satisfying odezva rozhraní.",
            "A soft tick on buttons and toggles — satisfying interface feedback.",
          )}
        />
      )}
    </>
  );
}

function HomeRows() {
  const { homeHidden, startPage } = useStore((state) => state.prefs);
  const startPageTitle = tr("Úvodní stránka", "Start page");
  return (
    <>
      <SettingRow
        stacked
        title={tr("Domovská stránka", "Home")}
        hint={tr("Co na ní chceš vidět.", "What you want to see there.")}
      >
        {Object.entries(HOME_SECTIONS).map(([section, label]) => (
          <Chip
            key={section}
            on={!homeHidden.includes(section)}
            onClick={() => saveUiPrefs({ homeHidden: toggled(homeHidden, section) })}
          >
            {tr(...label)}
          </Chip>
        ))}
      </SettingRow>
      <PrefSwitch
        name="homeArt"
        title={tr("Obrázek updatu na pozadí", "Update art in the background")}
        hint={tr("Na domovské stránce přes celé okno.", "Across the whole window on Home.")}
      />
      <SettingRow title={startPageTitle}>
        <SelectBox
          aria-label={startPageTitle}
          style={{ width: 200 }}
          value={startPage}
          onChange={({ target }) => saveUiPrefs({ startPage: target.value })}
        >
          {NAV_PAGES.map((page) => (
            <option key={page} value={page}>
              {t(NAV[page].label)}
            </option>
          ))}
        </SelectBox>
      </SettingRow>
    </>
  );
}

export function Layout() {
  return (
    <>
      <div className="card setting-rows">
        <WallpaperRows />
        <ShapeRows />
        <SoundRows />
        <HomeRows />
      </div>
      <div className="card setting-rows">
        <SidebarPages />
        <SidebarShortcuts />
      </div>
      <div className="card setting-rows">
        <SettingSwitch
          name="quelmarMod"
          title={tr("Quelmar Mod (menu ve hře)", "Quelmar Mod (in-game menu)")}
          hint={tr(
            "Pravý Shift ve hře: PvP HUD, zoom, freelook, natáčení. Když ho vypneš, launcher ho do žádné instance nedá. Témata menu a HUD layouty najdeš přímo ve hře.",
            "Right Shift in-game: PvP HUD, zoom, freelook, recording tools. Turn it off and the launcher won't add it to any instance. Menu themes and HUD layouts are in-game.",
          )}
        />
      </div>
    </>
  );
}
