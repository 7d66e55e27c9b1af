import { Button, Callout } from "../../components";
import { type ClipsStatus, clips } from "../../host";
import { cx, isLinux, toastError, tr, trCount } from "../../runtime";
import type { Recorder } from "./useRecorder";

function statusTexts(status: ClipsStatus, hotkey: string): [title: string, detail: string | null] {
  const seconds = Math.round(status.bufferSecs);
  const held = trCount(
    seconds,
    ["Poslední {n} s", "Poslední {n} s", "Posledních {n} s"],
    ["Last {n} s", "Last {n} s"],
  );
  switch (status.state) {
    case "recording":
      return [
        tr("Nahrává", "Recording"),
        tr(`${held} v paměti · ${hotkey} uloží klip`, `${held} in memory · ${hotkey} saves a clip`),
      ];
    case "starting":
      return [tr("Spouští se…", "Starting…"), tr("Připravuji nahrávání", "Getting the recorder ready")];
    case "paused":
      return [
        tr("Čeká na hru", "Waiting for a game"),
        tr("Zapne se samo, když spustíš Minecraft", "Starts by itself when you launch Minecraft"),
      ];
    case "error":
      return [tr("Chyba", "Error"), status.error];
  }
}

function RecorderStatusLine({ status, hotkey }: { status: ClipsStatus; hotkey: string }) {
  const [title, detail] = statusTexts(status, hotkey);
  return (
    <div className={cx("clips-status", status.state)}>
      <span className="clips-status-dot" />
      <div className="grow">
        <b>{title}</b>
        <div className="clips-status-detail ellipsis" title={status.error ?? undefined}>
          {detail}
        </div>
      </div>
    </div>
  );
}

const missingFfmpegText = () =>
  isLinux()
    ? tr(
        "Chybí ffmpeg (nahrávání, náhledy a střih klipů). Nainstaluj balíček ffmpeg své distribuce, např. „sudo apt install ffmpeg“ nebo „sudo pacman -S ffmpeg“.",
        "ffmpeg is missing (recording, clip thumbnails and trimming). Install your distribution's ffmpeg package, e.g. “sudo apt install ffmpeg” or “sudo pacman -S ffmpeg”.",
      )
    : tr(
        "Chybí ffmpeg. Nainstaluj ho příkazem „winget install Gyan.FFmpeg“ v terminálu, nebo vyber ffmpeg.exe v nastavení Clips.",
        "ffmpeg is missing. Install it with “winget install Gyan.FFmpeg” in a terminal, or pick ffmpeg.exe in the Clips settings.",
      );

/** What the recorder is doing, its two buttons, and what keeps it from working. */
export function RecorderCard({ recorder }: { recorder: Recorder }) {
  const { status, settings, hotkey, setRecording } = recorder;
  const isOn = status?.state === "recording" || status?.state === "starting";
  return (
    <>
      <div className="card clips-recorder">
        {status && <RecorderStatusLine status={status} hotkey={hotkey} />}
        {settings?.enabled === false && (
          <span className="badge amber">
            {tr("Automatické nahrávání je vypnuté", "Automatic recording is off")}
          </span>
        )}
        <Button icon={isOn ? "stop" : "record"} iconSize={12} onClick={() => setRecording(!isOn)}>
          {isOn ? tr("Zastavit", "Stop") : tr("Nahrávat teď", "Record now")}
        </Button>
        <Button
          variant="primary"
          disabled={status?.state !== "recording"}
          onClick={() => clips.save().catch(toastError)}
        >
          {tr("Uložit klip", "Save clip")} <kbd>{hotkey}</kbd>
        </Button>
      </div>
      {status && !status.ffmpeg && <Callout tone="warn">{missingFfmpegText()}</Callout>}
      {status?.hotkeyError && <Callout tone="warn">{status.hotkeyError}</Callout>}
    </>
  );
}
