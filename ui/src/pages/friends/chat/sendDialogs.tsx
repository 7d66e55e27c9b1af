import { type ReactNode, useState } from "react";
import { Button, ErrorNotice, Modal, SkeletonList } from "../../../components";
import { api, type ClipInfo, clips, type Instance, social } from "../../../host";
import { fmtSize, MIB, tr, useAction, useAsync, useStore } from "../../../runtime";
import { NameAndStatus } from "../presence";

const LARGEST_UPLOAD = 300 * MIB;
const MOST_OFFERED_CLIPS = 40;

export interface SendDialogProps {
  /** The friend's uuid. */
  to: string;
  onClose: () => void;
}

interface Offer {
  key: string;
  name: string;
  detail: string;
  tooLarge?: boolean;
  send: () => Promise<unknown>;
}

interface PickToSendProps {
  title: string;
  note: string;
  offers: Offer[] | undefined;
  error: string | null;
  onClose: () => void;
  /** Shown when there is nothing to offer. */
  children: ReactNode;
}

function PickToSend({ title, note, offers, error, onClose, children }: PickToSendProps) {
  const [busy, run] = useAction();
  const [picked, setPicked] = useState("");

  function send(offer: Offer) {
    setPicked(offer.key);
    run(() => offer.send().then(onClose));
  }

  return (
    <Modal title={title} onClose={() => busy || onClose()}>
      <div className="stack">
        <p className="small muted">{note}</p>
        <ErrorNotice error={error} />
        {!error && !offers && <SkeletonList rows={3} />}
        {!error && offers?.length === 0 && <p>{children}</p>}
        {offers && offers.length > 0 && (
          <div className="list">
            {offers.map((offer) => (
              <div key={offer.key} className="row">
                <NameAndStatus name={offer.name} status={offer.detail} />
                <Button
                  small
                  busy={busy && picked === offer.key}
                  disabled={busy || offer.tooLarge}
                  onClick={() => send(offer)}
                >
                  {tr("Poslat", "Send")}
                </Button>
              </div>
            ))}
          </div>
        )}
      </div>
    </Modal>
  );
}

export function SendClipDialog({ to, onClose }: SendDialogProps) {
  const saved = useAsync(clips.list, []);
  const offerOf = ({ path, name, game, duration, size }: ClipInfo): Offer => ({
    key: path,
    name,
    detail: [game, `${Math.round(duration)} s`, fmtSize(size)].filter(Boolean).join(" · "),
    tooLarge: size > LARGEST_UPLOAD,
    async send() {
      const uploaded = await social.upload(path);
      await social.send(to, "clip", name, { url: uploaded.url, size: uploaded.size, duration });
    },
  });
  return (
    <PickToSend
      title={tr("Poslat klip", "Send a clip")}
      note={tr(
        "Klip se nahraje na server Quelmar (max 300 MB) a vydrží 30 dní.",
        "The clip is uploaded to the Quelmar server (max 300 MB) and kept for 30 days.",
      )}
      offers={saved.data?.slice(0, MOST_OFFERED_CLIPS).map(offerOf)}
      error={saved.error}
      onClose={onClose}
    >
      {tr("Zatím nemáš žádné klipy.", "You don't have any clips yet.")}
    </PickToSend>
  );
}

export function SendPackDialog({ to, onClose }: SendDialogProps) {
  const instances = useStore((state) => state.instances);
  const error = useStore((state) => state.instancesError);
  const offerOf = ({ id, name, loader, mcVersion: mc }: Instance): Offer => ({
    key: id,
    name,
    detail: `${loader} ${mc}`,
    send: async () => social.send(to, "pack", name, { code: await api.shareCode(id), name, mc, loader }),
  });
  return (
    <PickToSend
      title={tr("Poslat modpack", "Send a modpack")}
      note={tr(
        "Přítel si ho nainstaluje jedním klikem (mody, verze i nastavení).",
        "Your friend installs it with one click (mods, version and settings).",
      )}
      offers={instances.map(offerOf)}
      error={error}
      onClose={onClose}
    >
      {tr("Zatím nemáš žádnou instanci.", "You don't have any instances yet.")}
    </PickToSend>
  );
}
