import { useState } from "react";
import { api } from "../../host";
import { pickPicture, reloadInstances, toast, tr, useAction } from "../../runtime";
import { Button } from "../Button";
import { Segmented } from "../choices";
import { InstanceIcon } from "../InstanceIcon";
import { defaultInstanceIcon, joinIconText, parseIconText } from "../iconText";
import { Modal } from "../Modal";
import { ColorChoices, GlyphChoices, PictureSource } from "./choices";
import "./icon-picker.css";

interface IconPickerProps {
  value: string;
  template: string;
  /** An instance that does not exist yet has no folder to keep a picture in. */
  instanceId?: string;
  onChange: (icon: string) => void;
  onClose: () => void;
}

async function latestScreenshot(instanceId: string) {
  // A place that cannot be read has no screenshot to offer either.
  const place = await api.lastPlace(instanceId).catch(() => null);
  const image = place?.image ?? null;
  if (!image) toast(tr("Tahle instance zatím nemá žádný screenshot", "This instance has no screenshot yet"));
  return image;
}

export function IconPicker({ value, template, instanceId, onChange, onClose }: IconPickerProps) {
  const [icon, setIcon] = useState(value);
  const [tab, setTab] = useState("icons");
  const [busy, run] = useAction();
  const { picture, base, color } = parseIconText(icon);
  const title = tr("Ikona instance", "Instance icon");

  const storePicture = (id: string, findPath: () => Promise<string | null>) =>
    run(async () => {
      const path = await findPath();
      if (!path) return;
      setIcon((await api.setInstanceIcon(id, path)).icon);
      // The back end has saved the picture already, whether or not the player applies it.
      await reloadInstances();
    });

  function apply() {
    onChange(icon);
    onClose();
  }

  const tabs = [
    { value: "icons", label: tr("Ikony", "Icons") },
    { value: "color", label: tr("Barva", "Colour"), disabled: picture !== null },
    ...(instanceId ? [{ value: "picture", label: tr("Obrázek", "Picture") }] : []),
  ];
  const footer = (
    <>
      <Button variant="ghost" onClick={onClose}>
        {tr("Zrušit", "Cancel")}
      </Button>
      <Button variant="primary" disabled={busy} onClick={apply}>
        {tr("Použít", "Apply")}
      </Button>
    </>
  );

  return (
    <Modal title={title} onClose={onClose} footer={footer}>
      <div className="icon-picker-top">
        <InstanceIcon instance={{ id: instanceId, icon, template }} size={84} />
        <Segmented value={tab} options={tabs} onChange={setTab} />
      </div>
      {tab === "icons" && (
        <GlyphChoices current={base} onPick={(picked) => setIcon(joinIconText(picked, color))} />
      )}
      {tab === "color" && (
        <ColorChoices
          current={color}
          onPick={(picked) => setIcon(joinIconText(base || defaultInstanceIcon(base, template), picked))}
        />
      )}
      {tab === "picture" && instanceId && (
        <div className="icon-picker-sources">
          <PictureSource
            icon="upload"
            title={tr("Vlastní obrázek", "Your own picture")}
            detail="PNG, JPG, WEBP, GIF"
            disabled={busy}
            onClick={() => storePicture(instanceId, () => pickPicture(title))}
          />
          <PictureSource
            icon="camera"
            title={tr("Poslední screenshot", "Latest screenshot")}
            detail={tr("Z téhle instance", "From this instance")}
            disabled={busy}
            onClick={() => storePicture(instanceId, () => latestScreenshot(instanceId))}
          />
        </div>
      )}
    </Modal>
  );
}
