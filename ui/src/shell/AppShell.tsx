import { ToastStack } from "../components";
import { useEasterEggs } from "../extras/useEasterEggs";
import { CrashDialog } from "../health/CrashDialog";
import { MusicPanel } from "../music/MusicPanel";
import { PartyPrompts } from "../pages/friends/party/PartyPrompts";
import { Onboarding } from "../pages/onboarding/Onboarding";
import { useStore } from "../runtime";
import { LaunchCard } from "./LaunchCard";
import { PageArea } from "./PageArea";
import { SearchPalette } from "./search/SearchPalette";
import { Sidebar } from "./sidebar/Sidebar";
import { TitleBar } from "./titlebar/TitleBar";
import "./shell.css";

/** The frame of the launcher window and everything that floats over its pages. */
export function AppShell() {
  // Texts and streamer mode are read while drawing, so a change of the settings redraws everything.
  const settings = useStore((state) => state.settings);
  const ready = useStore((state) => state.ready);
  useEasterEggs();
  return (
    <>
      <div className="shell">
        <Sidebar />
        <main className="main">
          <TitleBar />
          {(settings || ready) && <PageArea />}
        </main>
      </div>

      <SearchPalette />
      <MusicPanel />
      {settings && !settings.onboarded && <Onboarding settings={settings} />}
      <PartyPrompts />
      <ToastStack />
      <CrashDialog />
      <LaunchCard />
    </>
  );
}
