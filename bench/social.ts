import { once } from "node:events";
import { join } from "node:path";
import type { Program } from "../tests/e2e/harness/program";
import { waitFor } from "../tests/e2e/harness/wait";
import { Community } from "../tests/e2e/social/community";
import { GameMod } from "../tests/e2e/social/game-mod";
import { bench, compare } from "./harness";

const firstLine = (peer: Program) => waitFor("a peer", () => peer.stdout.match(/^(.*)\n/)?.[1]);

await bench("World sharing", async (machine) => {
  const community = new Community(machine);
  const { relay, players, service } = community.server;
  const [host, guest] = [await community.join("Host"), await community.join("Guest")];
  const startPeer = (...args: string[]) =>
    machine.spawn(process.execPath, [
      ...process.execArgv,
      join(import.meta.dirname, "peers/relay-peer.ts"),
      ...args,
    ]);

  const mod = await GameMod.start(host);
  const { id } = await mod.call("POST /world/host", {
    port: Number(await firstLine(startPeer("game-host"))),
  });
  await waitFor("the launcher's world", () => relay.isOnline(id));
  const ours = startPeer("game-guest", `${await guest.launcher.invoke("world_join", { world: id })}`);

  const bareWorld = await host.launcher.invoke("social_post", { path: "/worlds", body: {} });
  const bareArgs = [service.host, players.signIn(host.player).token, bareWorld.id];
  startPeer("bare-host", ...bareArgs);
  await waitFor("the bare world", () => relay.isOnline(bareWorld.id));
  const theirs = startPeer("bare-guest", ...bareArgs);
  await Promise.all([ours, theirs].map(firstLine));

  const contender = (name: string, { child }: Program, job: string) => ({
    name,
    run: () => child.stdin.write(`${job}\n`) && once(child.stdout, "data"),
  });
  const race = (what: string, job: string, atMost: number) =>
    compare(what, contender("launchers", ours, job), contender("bare ws clients", theirs, job), {
      atMost,
      rounds: 5,
    });
  await race("2,000 round trips of 32 bytes", "2000 32", 2);
  await race("100 MB there and back", "1 100000000", 1);
});
