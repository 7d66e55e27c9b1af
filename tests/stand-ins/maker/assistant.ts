import type { Request, Service } from "..";

const IDEAS = [
  { about: /perform|výkon/i, query: "sodium", reason: "The most FPS" },
  { about: /perform|výkon/i, query: "lithium", reason: "Faster ticks" },
  { about: /shader/i, query: "iris", reason: "Shaders with Sodium" },
  { about: /quality|qol/i, query: "zoomify", reason: "Smooth zoom" },
];

/** The mod assistant in its basic mode: it picks by the words of the last message. */
export function serveAssistant(service: Service): void {
  service.post("/social/modbot", (request: Request) => {
    const { lang, mc, messages } = request.json();
    const picks = IDEAS.filter(({ about }) => about.test(messages.at(-1)?.content ?? ""));
    const reply = lang === "en" ? `Here is what I'd pick for ${mc}.` : `Tohle bych vybral pro ${mc}.`;
    return { reply, limited: true, picks: picks.map(({ query, reason }) => ({ query, reason })) };
  });
}
