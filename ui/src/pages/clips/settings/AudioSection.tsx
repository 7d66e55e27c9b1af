import { ErrorNotice } from "../../../components";
import { clips } from "../../../host";
import { tr, useAsync } from "../../../runtime";
import { ClipSlider, ClipSwitch, DevicePicker, Section, type SettingsForm, SubRows } from "./rows";

export function AudioSection(form: SettingsForm) {
  const { data: devices, error, reload } = useAsync(clips.devices, []);
  return (
    <Section title={tr("Zvuk", "Audio")}>
      <ErrorNotice
        error={
          error &&
          `${tr("Zvuková zařízení se nepodařilo načíst", "Couldn't list the sound devices")}: ${error}`
        }
        onRetry={reload}
      />
      <ClipSwitch
        form={form}
        name="gameAudio"
        title={tr("Zvuk počítače", "PC audio")}
        hint={tr("Hra, Discord a vše, co slyšíš.", "The game, Discord and everything you hear.")}
      />
      <SubRows enabled={form.settings.gameAudio}>
        <DevicePicker
          form={form}
          name="gameDevice"
          title={tr("Výstupní zařízení", "Output device")}
          devices={devices?.outputs}
          defaultName={devices?.defaultOutput}
        />
      </SubRows>
      <ClipSwitch
        form={form}
        name="mic"
        title={tr("Mikrofon", "Microphone")}
        hint={tr(
          "Na vlastní stopě, ve střihu ho můžeš vynechat.",
          "On its own track, you can leave it out when trimming.",
        )}
      />
      <SubRows enabled={form.settings.mic}>
        <DevicePicker
          form={form}
          name="micDevice"
          title={tr("Mikrofon – zařízení", "Microphone device")}
          devices={devices?.inputs}
          defaultName={devices?.defaultInput}
        />
        <ClipSlider
          form={form}
          name="micVolume"
          title={tr("Hlasitost mikrofonu v mixu", "Microphone volume in the mix")}
          min={0}
          max={2}
          step={0.05}
          format={(volume) => `${Math.round(volume * 100)} %`}
        />
      </SubRows>
      <ClipSlider
        form={form}
        name="audioOffsetMs"
        title={tr("Posun zvuku", "Audio offset")}
        hint={tr(
          "Jen když zvuk nesedí s obrazem. Kladné = zvuk později.",
          "Only if audio is out of sync. Positive = audio later.",
        )}
        min={-300}
        max={300}
        step={10}
        format={(offset) => `${offset > 0 ? "+" : ""}${offset} ms`}
      />
    </Section>
  );
}
