import { useEffect, useState } from "react";
import { Icon, Page, PageHeader } from "../../components";
import type { Settings } from "../../host";
import { t, tr, useStore } from "../../runtime";
import { SETTINGS_SECTIONS } from "./sections";
import "./settings.css";

/** A heading marks its section while it is between 10 % from the top and 30 % from the bottom. */
const READING_BAND = "-10% 0px -30% 0px";
const FIRST_LAYOUT_MS = 30;

const headingOf = (section: string) => document.getElementById(`set-${section}`);

function useCurrentSection() {
  const [current, setCurrent] = useState(SETTINGS_SECTIONS[0].id);

  useEffect(() => {
    const inBand = new Map<Element | null, boolean>();
    const observer = new IntersectionObserver(
      (changes) => {
        for (const { target, isIntersecting } of changes) inBand.set(target, isIntersecting);
        const topmost = SETTINGS_SECTIONS.find(({ id }) => inBand.get(headingOf(id)));
        if (topmost) setCurrent(topmost.id);
      },
      { rootMargin: READING_BAND },
    );
    for (const { id } of SETTINGS_SECTIONS) observer.observe(headingOf(id) as Element);
    return () => observer.disconnect();
  }, []);

  return [current, setCurrent] as const;
}

function Sections({ settings, requested }: { settings: Settings; requested: string | undefined }) {
  const [current, setCurrent] = useCurrentSection();

  useEffect(() => {
    if (!requested) return;
    const timer = setTimeout(() => headingOf(requested)?.scrollIntoView(), FIRST_LAYOUT_MS);
    return () => clearTimeout(timer);
  }, [requested]);

  function jumpTo(section: string) {
    setCurrent(section);
    headingOf(section)?.scrollIntoView({ behavior: "smooth" });
  }

  return (
    <div className="settings">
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
