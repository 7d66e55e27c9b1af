import { Modal } from "../../../components";
import { tr } from "../../../runtime";
import { AudioSection } from "./AudioSection";
import { FilesSection } from "./FilesSection";
import { RecordingSection } from "./RecordingSection";
import type { SettingsForm } from "./rows";
import "./settings.css";

export function ClipsSettingsDialog({ onClose, ...form }: SettingsForm & { onClose: () => void }) {
  return (
    <Modal wide className="clips-settings" title={tr("Nastavení Clips", "Clips settings")} onClose={onClose}>
      <RecordingSection {...form} />
      <AudioSection {...form} />
      <FilesSection {...form} />
    </Modal>
  );
}
