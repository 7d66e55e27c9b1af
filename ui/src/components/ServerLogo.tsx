import { serverName } from "../runtime";

interface ServerLogoProps {
  server: { name: string; address: string; logo?: string; wide?: boolean; logoHeight?: number };
  /** Enlarges a word mark. */
  scale?: number;
  /** The side of a square logo, and of the letter tile of a server that has none. */
  size?: number;
}

export function ServerLogo({ server, scale = 1, size = 32 }: ServerLogoProps) {
  const { logo, wide, logoHeight = 13 } = server;
  if (logo) return <img src={logo} alt="" draggable={false} height={wide ? logoHeight * scale : size} />;
  const [initial] = serverName(server);
  return (
    <b className="thumb" style={{ width: size, height: size }}>
      {initial?.toUpperCase()}
    </b>
  );
}
