import { type PartyState, social } from "../../../host";
import { useEditableAsync, useHostEvent } from "../../../runtime";

/** The player's party and the invites to others. A failed read keeps what was known. */
export function usePartyState(): { data: PartyState | undefined; reload: () => void } {
  const { data, edit, reload } = useEditableAsync(social.party, []);
  useHostEvent("social-event", (event) => {
    if (event.type === "party") edit((state) => ({ ...state, party: event.party ?? null }));
    if (event.type === "signed-out") edit(() => ({ party: null, invites: [] }));
    if (["party", "party-invite", "signed-in", "connected"].includes(event.type)) reload();
  });
  return { data, reload };
}
