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

/** The start screen comes first and the store fills meanwhile; the pages load behind it. */
async function showLauncher() {
  initUiSounds();
  const draw = (shell?: ReactNode) =>
    root.render(
      <StoreProvider>
        {shell}
        <StartScreen />
      </StoreProvider>,
    );
  flushSync(draw);
  await afterNextFrame();
  api.log("info", "first frame drawn");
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
