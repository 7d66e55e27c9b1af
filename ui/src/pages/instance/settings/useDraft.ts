import { useState } from "react";
import type { Instance } from "../../../host";
import { withChange } from "../../instances/new/choices";

export interface DraftProps {
  draft: Instance;
  edit: (change: Partial<Instance>) => void;
}

function differences(from: Instance, to: Instance): Partial<Instance> {
  return Object.fromEntries(
    Object.entries(to).filter(([key, value]) => value !== from[key as keyof Instance]),
  );
}

/** Only the edits are kept, so they survive when the saved instance is read again, as after every game. */
export function useDraft(saved: Instance) {
  const [edits, setEdits] = useState<Partial<Instance>>({});
  const draft = { ...saved, ...edits };
  return {
    draft,
    isDirty: Object.keys(differences(saved, draft)).length > 0,
    edit: (change: Partial<Instance>) => setEdits(differences(saved, withChange(draft, change))),
    discard: () => setEdits({}),
    /** Forgets the edits as they are now, but not any that the player makes before this is called. */
    settle: () => setEdits((latest) => (latest === edits ? {} : latest)),
  };
}
