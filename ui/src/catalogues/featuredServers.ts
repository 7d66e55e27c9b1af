import brevantLogo from "../art/brevant.svg";
import quelmarSmpLogo from "../art/quelmar-smp.svg";
import type { Installation } from "../host";
import { type UiPrefs, useStore } from "../runtime";

/** A server that can be joined with one click; `id` is its key in the setting `quickServers`. */
export interface QuickServer {
  id: string;
  name: string;
  /** Empty when the installation does not name it. */
  address: string;
  fallback?: string;
  logo?: string;
  /** The logo is a word mark, not a square icon. */
  wide?: boolean;
  logoHeight?: number;
  version?: string;
  accent?: string;
}

type FeaturedServer = Omit<QuickServer, "address" | "fallback"> & {
  addressKey: keyof Installation;
  fallbackKey?: keyof Installation;
};

const FEATURED_SERVERS: FeaturedServer[] = [
  {
    id: "quelmarsmp",
    name: "Quelmar SMP",
    addressKey: "gameServer",
    fallbackKey: "gameServerFallback",
    logo: quelmarSmpLogo,
    wide: true,
    logoHeight: 24,
    version: "1.21.11",
    accent: "#e11d38",
  },
  {
    id: "brevant",
    name: "Brevant",
    addressKey: "secondGameServer",
    logo: brevantLogo,
    wide: true,
    accent: "#38bdf8",
  },
];

/** The featured servers with this installation's addresses. */
export function useFeaturedServers(): (FeaturedServer & QuickServer)[] {
  const installation = useStore((state) => state.installation);
  return FEATURED_SERVERS.map((server) => ({
    ...server,
    address: installation?.[server.addressKey] ?? "",
    fallback: server.fallbackKey && installation?.[server.fallbackKey],
  }));
}

export const customQuickServers = ({ quickCustom }: UiPrefs): QuickServer[] =>
  quickCustom.map(({ id, name, address }) => ({ id, name: name || address, address }));
