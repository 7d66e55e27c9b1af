import { type Bilingual, createStore, playSound, readStored, toast, tr, writeStored } from "../runtime";

export const SECRETS = {
  logo: {
    name: ["Tajný zvuk při startu", "Secret startup sound"],
    hint: ["Logo vydrží hodně klikání…", "The logo can take a lot of clicks…"],
  },
  konami: {
    name: ["Creeper za zády", "Creeper behind you"],
    hint: ["Staré herní kódy pořád fungují. ↑↑…", "Old cheat codes still work. ↑↑…"],
  },
  jeb: {
    name: ["jeb_", "jeb_"],
    hint: ["Jedna ovce v Minecraftu má hodně barev.", "One sheep in Minecraft has many colours."],
  },
  dinnerbone: {
    name: ["Dinnerbone", "Dinnerbone"],
    hint: ["Někteří moby chodí vzhůru nohama.", "Some mobs walk upside down."],
  },
  herobrine: {
    name: ["Herobrine", "Herobrine"],
    hint: ["Prý byl odstraněn. Zkus napsat jeho jméno.", "Supposedly removed. Try typing his name."],
  },
  disco: { name: ["Disko", "Disco"], hint: ["Obal písničky má rád rytmus.", "The song cover likes a beat."] },
  diamonds: {
    name: ["Diamantový déšť", "Diamond rain"],
    hint: ["Hledej ty nejcennější rudy.", "Search for the most precious ore."],
  },
  speedrun: {
    name: ["Speedrunner", "Speedrunner"],
    hint: ["Speedrunneři drží Shift.", "Speedrunners hold Shift."],
  },
} satisfies Record<string, { name: Bilingual; hint: Bilingual }>;

export type SecretId = keyof typeof SECRETS;
export const SECRET_IDS = Object.keys(SECRETS) as SecretId[];

/** Lets the secret's own sound go first. */
const FANFARE_DELAY_MS = 600;

function readFound(): SecretId[] {
  try {
    const stored = new Set<SecretId>(JSON.parse(readStored("qm.secrets") ?? "[]"));
    return [...stored].filter((id) => SECRET_IDS.includes(id));
  } catch {
    return [];
  }
}

const secrets = createStore({ found: readFound() });

export const useFoundSecrets = () => secrets.useSelected(({ found }) => found);

export function markSecretFound(id: SecretId) {
  if (secrets.get().found.includes(id)) return;
  const found = [...secrets.get().found, id];
  secrets.set({ found });
  writeStored("qm.secrets", JSON.stringify(found));
  setTimeout(() => {
    playSound("achievement");
    const heading = `${tr("Tajemství nalezeno", "Secret found")} (${found.length}/${SECRET_IDS.length})`;
    toast(`${heading}: ${tr(...SECRETS[id].name)}`, "success", "trophy");
  }, FANFARE_DELAY_MS);
}
