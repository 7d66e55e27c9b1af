import { Button, type ButtonProps } from "../../components";
import type { ContentKind } from "../../host";
import { tr } from "../../runtime";

export const installLabel = (kind: ContentKind) =>
  kind === "modpack" ? tr("Vytvořit instanci", "Create instance") : tr("Nainstalovat", "Install");

export function InstallButton({
  kind,
  installed,
  ...rest
}: ButtonProps & { kind: ContentKind; installed: boolean }) {
  return (
    <Button
      small
      variant={installed ? undefined : "primary"}
      icon={installed ? "check" : "download"}
      {...rest}
    >
      {installed ? tr("Nainstalováno", "Installed") : installLabel(kind)}
    </Button>
  );
}
