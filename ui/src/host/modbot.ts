import type { InstallReport } from "./content";
import { invoke } from "./door";
import type { Instance } from "./instances";

export interface ModbotMessage {
  role: "user" | "assistant";
  content: string;
}

export interface ModbotMod {
  id: string;
  slug: string;
  title: string;
  description: string;
  iconUrl: string | null;
  downloads: number;
  reason: string;
}

export interface ModbotReply {
  reply: string;
  /** The service answered in its basic mode, without its language model. */
  limited: boolean;
  mods: ModbotMod[];
}

export const modbotCommands = {
  modbotChat: (mc: string, loader: string, messages: ModbotMessage[]) =>
    invoke<ModbotReply>("modbot_chat", { mc, loader, messages }),
  modbotBuild: (mc: string, loader: string, name: string, slugs: string[]) =>
    invoke<Instance>("modbot_build", { mc, loader, name, slugs }),
  modbotAdd: (instance: string, slugs: string[]) => invoke<InstallReport>("modbot_add", { instance, slugs }),
};
