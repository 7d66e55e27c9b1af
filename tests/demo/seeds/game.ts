import { serveGame } from "../../e2e/playable";
import { gameServer } from "../../stand-ins/game-server";
import { serveVersionArt } from "../../stand-ins/launcher-content";
import { Vendor } from "../../stand-ins/vendor";
import type { Seed } from "../seed";

/** Oldest first. Every one of them plays the stand-in game. */
const VERSIONS = ["1.20.1", "1.21.1", "1.21.4", "1.21.10", "1.21.11", "26.1.2", "26.2", "26.3"];

const seed: Seed = async ({ home, standIns }) => {
  const vendor = Vendor.on(standIns).add("1.8.9", { legacy: true });
  for (const version of VERSIONS) vendor.add(version);
  vendor.add("26.4-snapshot-1", { type: "snapshot" });
  serveGame(standIns);
  serveVersionArt(standIns);

  const [first, second] = await Promise.all(
    [42, 7].map((online) => gameServer({ players: { online, max: 100 } })),
  );
  home.merge(home.installationFile, { gameServer: first?.address, secondGameServer: second?.address });
};
export default seed;
