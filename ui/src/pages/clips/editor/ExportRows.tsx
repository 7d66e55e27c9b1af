import { Button, type Choice, Segmented, TextInput } from "../../../components";
import type { ClipInfo, TrimReq } from "../../../host";
import { fmtDecimal, tr } from "../../../runtime";
import type { Export } from "./useExport";

const SPEEDS = [0.5, 1, 1.5, 2];
const LONGEST_CAPTION = 60;

function EffectsRow({ job: { options, choose, hasEffects } }: { job: Export }) {
  const captionHint = tr("Text přes klip (volitelné)", "Caption over the clip (optional)");
  const speeds = SPEEDS.map((value) => ({
    value,
    label: `${fmtDecimal(value, Number.isInteger(value) ? 0 : 1)}×`,
  }));
  return (
    <div className="inline wrap">
      <span className="muted small">{tr("Rychlost", "Speed")}</span>
      <Segmented value={options.speed} options={speeds} onChange={(speed) => choose({ speed })} />
      <TextInput
        className="clip-caption"
        value={options.text}
        maxLength={LONGEST_CAPTION}
        placeholder={captionHint}
        aria-label={captionHint}
        onChange={(text) => choose({ text })}
      />
      {hasEffects && (
        <span className="muted small" title={tr("Efekty překódují klip", "Effects re-encode the clip")}>
          {tr("překóduje", "re-encodes")}
        </span>
      )}
    </div>
  );
}

export function ExportRows({ clip, job, onPublish }: { clip: ClipInfo; job: Export; onPublish: () => void }) {
  const { options, choose, progress } = job;
  const audioChoices: Choice<TrimReq["audio"]>[] = [
    { value: "mix", label: tr("Hra + mikrofon", "Game + mic") },
    { value: "game", label: tr("Jen hra", "Game only") },
    { value: "all", label: tr("Všechny stopy", "All tracks") },
  ];
  const checkBox = (name: "precise" | "replace", label: string, hint?: string) => (
    <label className="check" title={hint}>
      <input
        type="checkbox"
        checked={options[name]}
        onChange={({ target }) => choose({ [name]: target.checked })}
      />
      {label}
    </label>
  );

  return (
    <>
      <EffectsRow job={job} />
      <div className="inline wrap clip-export">
        {clip.audioTracks >= 2 && (
          <Segmented
            value={options.audio}
            options={audioChoices.slice(0, clip.audioTracks)}
            onChange={(audio) => choose({ audio })}
          />
        )}
        {checkBox(
          "precise",
          tr("Přesný střih", "Precise cut"),
          tr("Přesný střih na snímek (překóduje, pomalejší)", "Frame-exact cut (re-encodes, slower)"),
        )}
        {checkBox("replace", tr("Nahradit originál", "Replace original"))}
        <span className="grow" />
        <Button
          icon="share"
          title={tr("Nahrát klip do komunitního feedu", "Upload the clip to the community feed")}
          disabled={progress !== null}
          onClick={onPublish}
        >
          {tr("Publikovat do feedu", "Publish to feed")}
        </Button>
        <Button variant="primary" icon="scissors" busy={progress !== null} onClick={job.run}>
          {progress === null ? tr("Uložit střih", "Save trim") : `${Math.round(progress)} %`}
        </Button>
      </div>
    </>
  );
}
