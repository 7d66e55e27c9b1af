import { type AccountInfo, api } from "../host";
import { cx, useAsync, useStore } from "../runtime";
import { Picture } from "./Picture";

const FACE_SIZE = 8;
const FACE_AND_HAT_COLUMNS = [8, 40];

/** An address on the installation's face service, whose address may end in "/"; null when it names none. */
export function faceServiceUrl(service: string | undefined, ...path: (string | number)[]): string | null {
  return service
    ? [service.replace(/\/$/, ""), ...path.map((part) => encodeURIComponent(part))].join("/")
    : null;
}

/** The face of a player (uuid or name) on the face service. */
function avatarUrl(service: string | undefined, player: string, size = 64): string | null {
  return faceServiceUrl(service, "avatar", player, size);
}

async function faceOfSkin(skinUrl: string): Promise<string> {
  const skin = new Image();
  skin.src = await api.fetchImage(skinUrl);
  await skin.decode();
  const canvas = Object.assign(document.createElement("canvas"), { width: FACE_SIZE, height: FACE_SIZE });
  for (const x of FACE_AND_HAT_COLUMNS) {
    canvas.getContext("2d")?.drawImage(skin, x, FACE_SIZE, FACE_SIZE, FACE_SIZE, 0, 0, FACE_SIZE, FACE_SIZE);
  }
  return canvas.toDataURL();
}

interface PlayerFaceProps {
  /** A uuid or a player name. */
  player: string;
  size?: number;
  /** A face that is already at hand, shown instead of the service's. */
  face?: string | null;
  className?: string;
}

/** A face that cannot be fetched leaves an empty square of the size. */
export function PlayerFace({ player, size = 22, face, className }: PlayerFaceProps) {
  const service = useStore((state) => state.installation?.faceServiceUrl);
  return (
    <span className={cx("avatar", className)} style={{ width: size, height: size }}>
      <Picture src={face ?? avatarUrl(service, player, Math.max(32, size * 2))} />
    </span>
  );
}

export function AccountAvatar({ account, size }: { account: AccountInfo; size?: number }) {
  const service = useStore((state) => state.installation?.faceServiceUrl);
  const isMicrosoft = account.kind === "msa";
  // The service does not know the skins of offline accounts.
  const skinUrl = isMicrosoft && service ? null : account.skinUrl;
  const { data: drawn } = useAsync(
    async () => (skinUrl ? { skinUrl, face: await faceOfSkin(skinUrl) } : null),
    [skinUrl, account],
  );
  const face = drawn?.skinUrl === skinUrl ? drawn.face : null;
  return <PlayerFace player={isMicrosoft ? account.uuid : account.username} size={size} face={face} />;
}
