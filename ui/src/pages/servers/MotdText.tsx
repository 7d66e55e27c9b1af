const PLAIN = { color: "#aaa", fontWeight: 400 };

/** In the order of the codes "0" to "f". */
const MOTD_COLOURS = "000 00a 0a0 0aa a00 a0a fa0 aaa 555 55f 5f5 5ff f55 f5f ff5 fff".split(" ");

function styleAfter(style: typeof PLAIN, code: string) {
  if (code === "l") return { ...style, fontWeight: 700 };
  if (code === "r") return PLAIN;
  const colour = MOTD_COLOURS[Number.parseInt(code, 16)];
  return colour ? { ...PLAIN, color: `#${colour}` } : style;
}

/** A server's description, with its "§" codes for colour and bold. */
export function MotdText({ text }: { text: string }) {
  let style = PLAIN;
  return [...`§r${text}`.matchAll(/§([^§]?)([^§]*)/g)].map(({ 1: code = "", 2: piece, index }) => {
    style = styleAfter(style, code.toLowerCase());
    return (
      <span key={index} className="mono" style={style}>
        {piece}
      </span>
    );
  });
}
