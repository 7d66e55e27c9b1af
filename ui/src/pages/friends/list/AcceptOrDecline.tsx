import { IconButton } from "../../../components";
import { tr } from "../../../runtime";

export function AcceptOrDecline({
  disabled,
  onAnswer,
}: {
  disabled: boolean;
  onAnswer: (accept: boolean) => void;
}) {
  return (
    <>
      <IconButton
        small
        variant="primary"
        icon="check"
        label={tr("Přijmout", "Accept")}
        disabled={disabled}
        onClick={() => onAnswer(true)}
      />
      <IconButton
        small
        variant="ghost"
        icon="x"
        label={tr("Odmítnout", "Decline")}
        disabled={disabled}
        onClick={() => onAnswer(false)}
      />
    </>
  );
}
