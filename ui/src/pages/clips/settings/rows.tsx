import type { ComponentProps, ReactNode } from "react";
import { SelectBox, SettingRow, Slider, SwitchRow } from "../../../components";
import type { ClipsSettings, ClipsStatus } from "../../../host";
import { isLinux, type KeysOf, tr } from "../../../runtime";

// Rows that show and save one clip setting by its name.

export interface SettingsForm {
  settings: ClipsSettings;
  status: ClipsStatus | undefined;
  onChange: (change: Partial<ClipsSettings>) => void;
}

interface RowProps<Value> {
  form: SettingsForm;
  name: KeysOf<ClipsSettings, Value>;
  title: string;
  hint?: string;
}

export function ClipSwitch({ form, name, ...texts }: RowProps<boolean>) {
  return <SwitchRow {...texts} on={form.settings[name]} onChange={(on) => form.onChange({ [name]: on })} />;
}

type SliderOptions = Omit<ComponentProps<typeof Slider>, "label" | "value" | "onCommit">;

export function ClipSlider({ form, name, title, hint, ...options }: RowProps<number> & SliderOptions) {
  return (
    <SettingRow title={title} hint={hint}>
      <Slider
        label={title}
        value={form.settings[name]}
        onCommit={(value) => form.onChange({ [name]: value })}
        {...options}
      />
    </SettingRow>
  );
}

interface DeviceProps extends RowProps<string> {
  devices?: string[];
  defaultName?: string | null;
}

export function DevicePicker({ form, name, title, devices = [], defaultName }: DeviceProps) {
  const chosen = form.settings[name];
  const systemDefault = isLinux()
    ? tr("Výchozí zařízení systému", "System default device")
    : tr("Výchozí zařízení Windows", "Windows default device");
  // A device that is unplugged just now stays the player's choice.
  const offered = [...new Set([...devices, chosen])].filter(Boolean);
  return (
    <SettingRow title={title}>
      <SelectBox
        aria-label={title}
        value={chosen}
        onChange={({ target }) => form.onChange({ [name]: target.value })}
      >
        <option value="">{defaultName ? `${systemDefault} (${defaultName})` : systemDefault}</option>
        {offered.map((device) => (
          <option key={device} value={device}>
            {device}
          </option>
        ))}
      </SelectBox>
    </SettingRow>
  );
}

/** Indented rows that only matter while the switch above them is on. */
export function SubRows({ enabled, children }: { enabled: boolean; children: ReactNode }) {
  return (
    <div className="clips-sub-rows" inert={!enabled}>
      {children}
    </div>
  );
}

export function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <>
      <h3 className="section-title">{title}</h3>
      <div>{children}</div>
    </>
  );
}
