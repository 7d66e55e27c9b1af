import { type RefObject, useCallback, useEffect, useRef, useState } from "react";
import { Icon, Page, PageHeader } from "../../components";
import type { Settings } from "../../host";
import { layoutRect, t, tr, useStore } from "../../runtime";
import { SETTINGS_SECTIONS } from "./sections";
import "./settings.css";

/** A section is being read once its heading has passed this line, a tenth of the way down the page. */
const READING_LINE = 0.1;
const FIRST_LAYOUT_MS = 30;
/** How the player scrolls by hand, besides the keys: the wheel, a finger, a press on the scroll bar. */
const INPUTS_THAT_SCROLL = ["wheel", "touchstart", "pointerdown"] as const;

const headingOf = (section: string) => document.getElementById(`set-${section}`);

/**
 * The last section whose heading has passed the reading line. The last sections cannot scroll up to that line:
 * over the page's last stretch the line runs down to the page's bottom edge, so that each of them is passed in turn.
 */
function sectionBeingRead(page: HTMLElement): string {
  const height = page.clientHeight;
  const normal = READING_LINE * height;
  const stretch = Math.min(page.scrollHeight - height, height - normal);
  const left = page.scrollHeight - height - page.scrollTop;
  const lowered = stretch > 0 && left < stretch ? (height - normal) * (1 - left / stretch) : 0;
  // In the pixels that the page's sizes above are given in, also under the interface scale.
  const line = layoutRect(page).top + page.clientTop + normal + lowered;
  const passed = SETTINGS_SECTIONS.filter(({ id }) => {
    const heading = headingOf(id);
    return (heading ? layoutRect(heading).top : line) <= line;
  });
  return (passed.at(-1) ?? SETTINGS_SECTIONS[0]).id;
}

/**
 * The section to mark: the one chosen, until the player scrolls by hand, and then the one being read. A jump to a
 * chosen section scrolls too, and may end short of the line, so the choice holds until the player's own input.
 */
function useCurrentSection(frame: RefObject<HTMLElement | null>) {
  const [current, setCurrent] = useState(SETTINGS_SECTIONS[0].id);
  const chosen = useRef(false);

  useEffect(() => {
    const page = frame.current?.closest<HTMLElement>(".page");
    if (!page) return;
    const follow = () => {
      if (!chosen.current) setCurrent(sectionBeingRead(page));
    };
    const release = () => {
      chosen.current = false;
    };
    page.addEventListener("scroll", follow, { passive: true });
    for (const input of INPUTS_THAT_SCROLL) page.addEventListener(input, release, { passive: true });
    window.addEventListener("keydown", release);
    return () => {
      page.removeEventListener("scroll", follow);
      for (const input of INPUTS_THAT_SCROLL) page.removeEventListener(input, release);
      window.removeEventListener("keydown", release);
    };
  }, [frame]);

  const choose = useCallback((section: string) => {
    chosen.current = true;
    setCurrent(section);
  }, []);
  return [current, choose] as const;
}

function Sections({ settings, requested }: { settings: Settings; requested: string | undefined }) {
  const frame = useRef<HTMLDivElement>(null);
  const [current, choose] = useCurrentSection(frame);

  useEffect(() => {
    if (!requested) return;
    choose(requested);
    const timer = setTimeout(() => headingOf(requested)?.scrollIntoView(), FIRST_LAYOUT_MS);
    return () => clearTimeout(timer);
  }, [requested, choose]);

  function jumpTo(section: string) {
    choose(section);
    headingOf(section)?.scrollIntoView({ behavior: "smooth" });
  }

  return (
    <div className="settings" ref={frame}>
      <nav className="settings-nav">
        {SETTINGS_SECTIONS.map(({ id, label, icon }) => (
          <button key={id} type="button" aria-current={id === current} onClick={() => jumpTo(id)}>
            <Icon name={icon} size={17} />
            {tr(...label)}
          </button>
        ))}
      </nav>
      <div className="settings-sections">
        {SETTINGS_SECTIONS.map(({ id, label, icon, Content }) => (
          <section key={id} aria-labelledby={`set-${id}`}>
            <h2 id={`set-${id}`} className="section-title">
              <Icon name={icon} size={17} className="accent" />
              {tr(...label)}
            </h2>
            <div className="stack">
              <Content settings={settings} />
            </div>
          </section>
        ))}
      </div>
    </div>
  );
}

/** Every control saves at once; there is no save button. */
export function SettingsPage({ section }: { section?: string }) {
  const settings = useStore((state) => state.settings);
  if (!settings) return null;
  return (
    <Page>
      <PageHeader
        title={t("Nastavení")}
        subtitle={tr("Vzhled, hra, hudba a účty", "Look, game, music and accounts")}
      />
      <Sections settings={settings} requested={section} />
    </Page>
  );
}
