import { Button, IconButton, LinkButton, PixelIcon } from "../../../components";
import { type OnlineState, type Party, social } from "../../../host";
import { conceal, toast, tr, useAction } from "../../../runtime";
import { AcceptOrDecline } from "../list/AcceptOrDecline";
import { FriendHead, gameOf, isPlaying, NameAndStatus, serverOf } from "../presence";
import type { usePartyState } from "./usePartyState";
import "./party.css";

interface Actions {
  busy: boolean;
  act: (request: () => Promise<unknown>) => void;
}

function activityOf(member: OnlineState): string {
  if (!isPlaying(member)) return member.online ? tr("V launcheru", "In the launcher") : "Offline";
  const server = serverOf(member);
  return server ? `${gameOf(member.presence)} · ${conceal(server)}` : gameOf(member.presence);
}

async function bringPartyHere() {
  await social.partyWarpHere();
  toast(tr("Parta dostala pozvánku k tobě", "Your party got the invite to join you"), "success");
}

function Invite({ invite: { id, leader, members }, busy, act }: Actions & { invite: Party }) {
  return (
    <div className="inline party-invite">
      <span className="grow">
        <b>{members.find(({ uuid }) => uuid === leader)?.name ?? "?"}</b>{" "}
        {tr("tě zve do party", "invites you to a party")}
      </span>
      <AcceptOrDecline
        disabled={busy}
        onAnswer={(accept) => act(() => (accept ? social.partyAccept(id) : social.partyDecline(id)))}
      />
    </div>
  );
}

function Members({ party, leads, busy, act }: Actions & { party: Party; leads: boolean }) {
  const kick = (uuid: string, label: string) =>
    leads && (
      <IconButton
        small
        variant="ghost"
        icon="x"
        label={label}
        disabled={busy}
        onClick={() => act(() => social.partyKick(uuid))}
      />
    );
  return (
    <>
      <div className="inline spread">
        <span className="party-title">Party · {party.members.length}</span>
        <LinkButton disabled={busy} onClick={() => act(social.partyLeave)}>
          {tr("Opustit", "Leave")}
        </LinkButton>
      </div>
      {party.members.map((member) => (
        <div key={member.uuid} className="inline">
          <FriendHead uuid={member.uuid} size={24} online={member.online} />
          <NameAndStatus name={member.name} status={activityOf(member)} playing={isPlaying(member)} />
          {member.uuid === party.leader ? (
            <span className="party-crown" title={tr("Vedoucí", "Leader")}>
              <PixelIcon name="crown" size={16} />
            </span>
          ) : (
            kick(member.uuid, tr("Vyhodit z party", "Kick from the party"))
          )}
        </div>
      ))}
      {party.invited.map(({ uuid, name }) => (
        <div key={uuid} className="inline dimmed">
          <FriendHead uuid={uuid} size={24} />
          <span className="grow ellipsis">
            {name} · {tr("pozvaný", "invited")}
          </span>
          {kick(uuid, tr("Zrušit pozvánku", "Cancel invite"))}
        </div>
      ))}
      {leads && (
        <Button
          small
          icon="zap"
          title={tr(
            "Pošle ostatním tvůj server nebo sdílený svět",
            "Sends the others your server or shared world",
          )}
          disabled={busy}
          onClick={() => act(bringPartyHere)}
        >
          {tr("Přivést partu ke mně", "Bring the party to me")}
        </Button>
      )}
    </>
  );
}

export function PartyBox({
  party: state,
  ownUuid,
}: {
  party: ReturnType<typeof usePartyState>;
  ownUuid: string;
}) {
  const [busy, run] = useAction();
  const actions: Actions = { busy, act: (request) => run(() => request().then(state.reload)) };
  const { party, invites = [] } = state.data ?? {};
  if (!party && invites.length === 0) return null;
  return (
    <section className="stack tight party">
      {invites.map((invite) => (
        <Invite key={invite.id} invite={invite} {...actions} />
      ))}
      {party && <Members party={party} leads={party.leader === ownUuid} {...actions} />}
    </section>
  );
}
