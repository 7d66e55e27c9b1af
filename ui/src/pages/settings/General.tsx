import { Button, Chip, IconButton, SettingRow, TaskProgress } from "../../components";
import { api, dialog, joinPath, openOrReveal, type Settings } from "../../host";
import {
  cx,
  fmtSize,
  GIB,
  isEn,
  reloadAccounts,
  reloadInstances,
  saveSettings,
  toastError,
  tr,
  useAction,
  useAsync,
} from "../../runtime";
import { SettingSelect, SettingSwitch } from "./rows";

const LOW_SPACE = 10 * GIB;

function FreeSpace({ path }: { path: string }) {
  const { data: free, error } = useAsync(() => api.freeSpace(path), [path]);
  if (error) return <div className="error-text">{error}</div>;
  if (free === undefined) return null;
  // The system may not tell, for example for a drive that is no longer there.
  if (free === null) return <div>{tr("Volné místo na disku: neznámé", "Free disk space: unknown")}</div>;
  const low = free < LOW_SPACE;
  return (
    <div className={cx(low && "error-text")}>
      {tr("Volné místo na disku", "Free disk space")}: {fmtSize(free)}
      {low &&
        tr(" — málo místa, přesuň data na jiný disk", " — low on space, move your data to another drive")}
    </div>
  );
}

async function moveData(from: string) {
  const folder = await dialog.openFolder({ defaultPath: from });
  if (!folder) return;
  try {
    await api.moveDataDir(await joinPath(folder, "QuelmarClient"));
  } catch (error) {
    await Promise.all([reloadInstances(), reloadAccounts()]);
    throw error;
  }
  // Every page holds paths into the old folder.
  location.reload();
}

function DataFolderRow({ dataDir }: { dataDir: string }) {
  const [moving, run] = useAction();
  const details = (
    <>
      <div className="ellipsis selectable" title={dataDir}>
        {dataDir}
      </div>
      <FreeSpace path={dataDir} />
      <TaskProgress task="move-data" />
    </>
  );
  return (
    <SettingRow title={tr("Složka s daty", "Data folder")} hint={details}>
      <IconButton
        icon="folder"
        label={tr("Otevřít složku", "Open folder")}
        onClick={() => openOrReveal(dataDir).catch(toastError)}
      />
      <Button
        title={tr(
          "Log launcheru (to samé, co vypisuje terminál)",
          "Launcher log (same as the terminal output)",
        )}
        onClick={() => api.logPath().then(openOrReveal).catch(toastError)}
      >
        Log
      </Button>
      <Button busy={moving} onClick={() => run(() => moveData(dataDir))}>
        {tr("Přesunout data", "Move data")}
      </Button>
    </SettingRow>
  );
}

export function General({ settings }: { settings: Settings }) {
  return (
    <div className="card setting-rows">
      <SettingRow title={tr("Jazyk", "Language")} hint={tr("Jazyk launcheru.", "The launcher's language.")}>
        <Chip on={!isEn()} onClick={() => saveSettings({ language: "cs" })}>
          Čeština
        </Chip>
        <Chip on={isEn()} onClick={() => saveSettings({ language: "en" })}>
          English
        </Chip>
      </SettingRow>
      <SettingSelect
        name="onLaunch"
        width={200}
        title={tr("Po spuštění hry", "When the game starts")}
        hint={tr(
          "Schovaný launcher nebere výkon hře. Po zavření hry se sám ukáže.",
          "A hidden launcher doesn't take performance from the game. It comes back when the game closes.",
        )}
        labels={{
          hide: tr("Schovat launcher", "Hide the launcher"),
          keep: tr("Nechat otevřený", "Keep it open"),
          close: tr("Zavřít launcher", "Close the launcher"),
        }}
      />
      <DataFolderRow dataDir={settings.dataDir} />
      <SettingSwitch
        name="logWindowOnLaunch"
        title={tr("Otevřít okno s logy při spuštění hry", "Open the log window when a game starts")}
        hint={tr(
          "Samostatné okno s živým logem hry – hodí se na druhý monitor nebo při ladění pádů.",
          "A separate window with the game's live log – handy on a second monitor or when debugging crashes.",
        )}
      />
      <SettingSwitch
        name="backupOnExit"
        title={tr("Zálohovat světy po zavření hry", "Back up worlds when the game closes")}
        hint={tr(
          "Po každém hraní se světy instance uloží do zálohy (zabírá místo).",
          "After every session the instance's worlds are backed up (uses disk space).",
        )}
      />
    </div>
  );
}
