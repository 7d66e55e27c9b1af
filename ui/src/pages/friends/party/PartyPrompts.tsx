import { type RefObject, useEffect, useRef, useState } from "react";
import { Button, IconButton, PlayerFace } from "../../../components";
import { type SocialEvent, social } from "../../../host";
import { conceal, isRecord, toastError, tr, useHostEvent } from "../../../runtime";
import { joinWarp } from "../joining";
import { textOf } from "../untrusted";
import "./party.css";

const MOST_PROMPTS = 3;
const SHOWN_MS = 60_000;

type PromptEvent = Extract<SocialEvent, { type: "party-invite" | "party-warp" }>;

function wishOf(event: PromptEvent): string {
  if (event.type === "party-invite") return tr("tě zve do party", "invites you to a party");
  const { target } = event;
  const place = conceal(textOf(target.kind === "world" ? target.name : target.address));
  return target.kind === "world"
    ? tr(`chce partu ve světě „${place}“`, `wants the party in the world “${place}”`)
    : tr(`chce partu na ${place}`, `wants the party on ${place}`);
}

function Prompt({ event, onAnswered }: { event: PromptEvent; onAnswered: () => void }) {
  const isInvite = event.type === "party-invite";

  function agree() {
    onAnswered();
    (isInvite ? social.partyAccept(event.party.id) : joinWarp(event.from.name, event.target)).catch(
      toastError,
    );
  }

  function close() {
    onAnswered();
    // An invite that could not be declined runs out by itself.
    if (isInvite) social.partyDecline(event.party.id).catch(() => {});
  }

  return (
    <div className="party-prompt" role="alertdialog" aria-label={event.from.name}>
      <PlayerFace player={event.from.uuid} size={34} />
      <span className="grow">
        <b>{event.from.name}</b> {wishOf(event)}
      </span>
      <Button small variant="primary" onClick={agree}>
        {isInvite ? tr("Přijmout", "Accept") : tr("Připojit", "Join")}
      </Button>
      <IconButton small variant="ghost" icon="x" label={tr("Zavřít", "Close")} onClick={close} />
    </div>
  );
}

/** Lifts the toasts, which share the prompts' corner, above the prompts while any are shown. */
function useLiftedToasts(stack: RefObject<HTMLDivElement | null>): void {
  useEffect(() => {
    const prompts = stack.current;
    if (!prompts) return;
    const root = document.documentElement.style;
    const observer = new ResizeObserver(() => {
      const height = prompts.offsetHeight;
      root.setProperty("--prompts-height", height > 0 ? `${height + 8}px` : "0px");
    });
    observer.observe(prompts);
    return () => {
      observer.disconnect();
      root.removeProperty("--prompts-height");
    };
  }, [stack]);
}

/** Party invites and warps, over every page. */
export function PartyPrompts() {
  const [prompts, setPrompts] = useState<{ id: number; event: PromptEvent }[]>([]);
  const lastId = useRef(0);
  const stack = useRef<HTMLDivElement>(null);
  useLiftedToasts(stack);
  const remove = (id: number) => setPrompts((shown) => shown.filter((prompt) => prompt.id !== id));

  useHostEvent("social-event", (event) => {
    if (event.type === "signed-out") setPrompts([]);
    if (event.type !== "party-invite" && event.type !== "party-warp") return;
    // The target is as the leader's launcher sent it.
    if (event.type === "party-warp" && !isRecord(event.target)) return;
    const id = ++lastId.current;
    setPrompts((shown) => [...shown, { id, event }].slice(-MOST_PROMPTS));
    setTimeout(() => remove(id), SHOWN_MS);
  });

  return (
    <div className="party-prompts" ref={stack}>
      {prompts.map(({ id, event }) => (
        <Prompt key={id} event={event} onAnswered={() => remove(id)} />
      ))}
    </div>
  );
}
