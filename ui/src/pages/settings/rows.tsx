import type { ComponentProps } from "react";
import { Segmented, SelectBox, SettingRow, Slider, SwitchRow } from "../../components";
import type { Settings } from "../../host";
import { type KeysOf, saveSettings, saveUiPrefs, type UiPrefs, useStore } from "../../runtime";

// Rows that read and save one setting or preference by its name.

interface RowProps<Key> {
  name: Key;
  title: string;
  hint?: string;
}

/** The labels of a row's choices, by value. */
type Labels = { labels: Record<string, string> };

export function SettingSwitch({ name, ...texts }: RowProps<KeysOf<Settings, boolean>>) {
  const on = useStore((state) => state.settings?.[name] ?? false);
  return <SwitchRow {...texts} on={on} onChange={(value) => saveSettings({ [name]: value })} />;
}

export function SettingSelect({
  name,
  labels,
  width,
  ...texts
}: RowProps<KeysOf<Settings, string>> & Labels & { width: number }) {
  const value = useStore((state) => state.settings?.[name]);
  return (
    <SettingRow {...texts}>
      <SelectBox
        aria-label={texts.title}
        style={{ minWidth: width }}
        value={value}
        onChange={({ target }) => saveSettings({ [name]: target.value })}
      >
        {Object.entries(labels).map(([choice, label]) => (
          <option key={choice} value={choice}>
            {label}
          </option>
        ))}
      </SelectBox>
    </SettingRow>
  );
}

export function PrefSwitch({ name, ...texts }: RowProps<KeysOf<UiPrefs, boolean>>) {
  const on = useStore((state) => state.prefs[name]);
  return <SwitchRow {...texts} on={on} onChange={(value) => saveUiPrefs({ [name]: value })} />;
}

export function PrefSegments({ name, labels, ...texts }: RowProps<KeysOf<UiPrefs, string>> & Labels) {
  const current = useStore((state) => state.prefs[name]);
  const options = Object.entries(labels).map(([value, label]) => ({ value, label }));
  return (
    <SettingRow {...texts}>
      <Segmented value={current} options={options} onChange={(value) => saveUiPrefs({ [name]: value })} />
    </SettingRow>
  );
}

type SliderRange = Pick<ComponentProps<typeof Slider>, "min" | "max" | "step" | "format">;

export function PrefSlider({ name, title, ...range }: RowProps<KeysOf<UiPrefs, number>> & SliderRange) {
  const current = useStore((state) => state.prefs[name]);
  return (
    <SettingRow title={title}>
      <Slider label={title} value={current} onCommit={(value) => saveUiPrefs({ [name]: value })} {...range} />
    </SettingRow>
  );
}
