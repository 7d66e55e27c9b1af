import { useState } from "react";
import { api, type ModbotMessage, type ModbotMod } from "../../../host";
import { errText, tr } from "../../../runtime";

export interface Turn extends ModbotMessage {
  mods?: ModbotMod[];
  limited?: boolean;
}

export const keyOf = ({ slug, id }: ModbotMod) => slug || id;

const greeting = (): Turn => ({
  role: "assistant",
  content: tr(
    "Ahoj, já jsem Stribo 👋 Řekni mi, jaký modpack chceš, a já ti poradím mody. Třeba „lehký výkonový balíček pro 1.21.11“ nebo „survival se shadery a minimapou“.",
    'Hey, I\'m Stribo 👋 Tell me what kind of modpack you want and I\'ll suggest mods. Try "a light performance pack for 1.21.11" or "survival with shaders and a minimap".',
  ),
});

async function answerTo(conversation: Turn[], mc: string, loader: string): Promise<Turn> {
  try {
    const messages = conversation.map(({ role, content }) => ({ role, content }));
    const { reply, mods, limited } = await api.modbotChat(mc, loader, messages);
    return { role: "assistant", content: reply, mods, limited };
  } catch (error) {
    const reason = errText(error);
    return {
      role: "assistant",
      content: tr(`Nepovedlo se se spojit: ${reason}`, `Couldn't reach Stribo: ${reason}`),
    };
  }
}

/** The conversation, and the keys of the mods that are picked from it. Every suggestion starts picked. */
export function useAssistant(mc: string, loader: string) {
  const [turns, setTurns] = useState(() => [greeting()]);
  const [selected, setSelected] = useState<string[]>([]);
  const waiting = turns.at(-1)?.role === "user";

  async function ask(content: string) {
    const conversation: Turn[] = [...turns, { role: "user", content }];
    setTurns(conversation);
    const answer = await answerTo(conversation, mc, loader);
    setTurns([...conversation, answer]);
    setSelected((keys) => [...new Set([...keys, ...(answer.mods ?? []).map(keyOf)])]);
  }

  return { turns, waiting, ask, selected, setSelected };
}
