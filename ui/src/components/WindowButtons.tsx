import { currentWindow } from "../host";
import { tr } from "../runtime";
import { IconButton } from "./Button";

/** The windows have no system title bar; these stand in for its buttons. */
export function WindowButtons({ canMaximize = true }: { canMaximize?: boolean }) {
  return (
    <div className="window-buttons">
      <IconButton
        variant="ghost"
        icon="minus"
        label={tr("Minimalizovat", "Minimize")}
        onClick={currentWindow.minimize}
      />
      {canMaximize && (
        <IconButton
          variant="ghost"
          icon="square"
          iconSize={13}
          label={tr("Maximalizovat", "Maximize")}
          onClick={currentWindow.toggleMaximize}
        />
      )}
      <IconButton
        variant="ghost"
        icon="x"
        className="close"
        label={tr("Zavřít", "Close")}
        onClick={currentWindow.close}
      />
    </div>
  );
}
