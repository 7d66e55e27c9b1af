import type { ReactNode } from "react";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import "./styles/index.css";
import { api } from "./host";
import { needsLowFx, pageQuery } from "./runtime/environment";
import { guardWindow, reportPageErrors } from "./runtime/guards";
import { setLang } from "./runtime/i18n";
import { StoreProvider } from "./runtime/store/StoreProvider";
import { initUiSounds } from "./runtime/uiSounds";
import { StartScreen } from "./shell/StartScreen";

const root = createRoot(document.getElementById("root") as HTMLElement);

const afterNextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

/**
 * The start screen comes first. The store starts filling once it shows, so that its reads do not hold up
 * the first frame; the pages load behind it meanwhile.
 */
async function showLauncher() {
  initUiSounds();
  // The start screen keeps its place in the tree, so its animation runs on undisturbed.
  const draw = (shell: ReactNode | false) =>
    root.render(
      <>
        {shell !== false && <StoreProvider>{shell}</StoreProvider>}
        <StartScreen />
      </>,
    );
  flushSync(() => draw(false));
  await afterNextFrame();
  api.log("info", "first frame drawn");
  draw(null);
  const { AppShell } = await import("./shell/AppShell");
  draw(<AppShell />);
}

async function showLogs() {
  document.documentElement.classList.add("logswin-root");
  const [{ LogsWindow }, settings] = await Promise.all([
    import("./pages/logs/LogsWindow"),
    api.getSettings().catch(() => null),
  ]);
  if (settings) setLang(settings.language);
  root.render(<LogsWindow />);
}

document.documentElement.classList.toggle("lowfx", needsLowFx());
guardWindow();
reportPageErrors();
if (pageQuery().get("window") === "logs") showLogs();
else showLauncher();
