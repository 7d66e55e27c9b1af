import type { Seed } from "../seed";

const seed: Seed = ({ home }) => home.merge("settings.json", { language: "en", onboarded: true });
export default seed;
