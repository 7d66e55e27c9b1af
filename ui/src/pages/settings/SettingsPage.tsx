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
/** The keys that scroll a page up and down. */
const KEYS_THAT_SCROLL = ["ArrowDown", "ArrowUp", "PageDown", "PageUp", " ", "Home", "End"];
/** Where the keyboard is taken by a control: such keys move in a field, or Space presses a button. */
const TAKE_KEYS = "input, textarea, select, [contenteditable]:not([contenteditable='false'])";
const TAKE_SPACE = `${TAKE_KEYS}, button, a[href], summary, [role=button], [role=option]`;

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
 * Whether a key scrolls the page: one of the scrolling keys, while the page has the keyboard and no control in it
 * takes the key. Any other key, the Enter that chose a section in the search palette too, leaves a choice alone.
 */
function scrollsByKey(event: KeyboardEvent, page: HTMLElement): boolean {
  const scrolling = KEYS_THAT_SCROLL.includes(event.key) && !event.altKey && !event.metaKey;
  if (!scrolling || event.defaultPrevented) return false;
  const focus = document.activeElement;
  if (!focus || focus === document.body) return true;
  return page.contains(focus) && !focus.closest(event.key === " " ? TAKE_SPACE : TAKE_KEYS);
}

/** The page's size, to tell a change of the window's size from a change of what the page holds. */
const sizeOf = (page: HTMLElement) => `${page.clientWidth}x${page.clientHeight}`;

/**
 * The section to mark: the one chosen, until the player scrolls by hand or the window changes size, and then the
 * one being read. A jump to a chosen section scrolls too, and may end short of the line, so the choice holds until
 * the player's own input; after a change of size the chosen heading may lie anywhere, so the mark follows the view.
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
    const releaseByKey = (event: KeyboardEvent) => {
      if (scrollsByKey(event, page)) release();
    };
    let size = sizeOf(page);
    const resized = new ResizeObserver(() => {
      if (sizeOf(page) === size) return;
      size = sizeOf(page);
      release();
      follow();
    });
    page.addEventListener("scroll", follow, { passive: true });
    for (const input of INPUTS_THAT_SCROLL) page.addEventListener(input, release, { passive: true });
    window.addEventListener("keydown", releaseByKey);
    resized.observe(page);
    return () => {
      page.removeEventListener("scroll", follow);
      for (const input of INPUTS_THAT_SCROLL) page.removeEventListener(input, release);
      window.removeEventListener("keydown", releaseByKey);
      resized.disconnect();
    };
  }, [frame]);

  const choose = useCallback((section: string) => {
    chosen.current = true;
    setCurrent(section);
  }, []);
  return [current, choose] as const;
}

interface SectionsProps {
  settings: Settings;
  requested: string | undefined;
  /** What asked for the section; a new one for each choice, so that a second choice goes back to it too. */
  request: object;
}

function Sections({ settings, requested, request }: SectionsProps) {
  const frame = useRef<HTMLDivElement>(null);
  const [current, choose] = useCurrentSection(frame);

  // biome-ignore lint/correctness/useExhaustiveDependencies: each request scrolls, the same section again too.
  useEffect(() => {
    if (!requested) return;
    choose(requested);
    const timer = setTimeout(() => headingOf(requested)?.scrollIntoView(), FIRST_LAYOUT_MS);
    return () => clearTimeout(timer);
  }, [requested, request, choose]);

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

/**
 * Every control saves at once; there is no save button. `request` is the navigation entry that opened the page at
 * `section`: a new entry asks for its section again.
 */
export function SettingsPage({ section, request }: { section?: string; request: object }) {
  const settings = useStore((state) => state.settings);
  if (!settings) return null;
  return (
    <Page>
      <PageHeader
        title={t("Nastavení")}
        subtitle={tr("Vzhled, hra, hudba a účty", "Look, game, music and accounts")}
      />
      <Sections settings={settings} requested={section} request={request} />
    </Page>
  );
}
