import { once } from "node:events";
import { expect, test, waitFor } from "../harness";
import { Community, eventTypes, socialEvent } from "./community";

const ONLINE = { type: "presence", presence: { state: "online" } };

test("reconnects with growing waits, and sends the presence first", async ({ machine }) => {
  const community = new Community(machine);
  const { launcher, player } = await community.join("Steve");
  const [socket] = player.sockets;
  socket?.send("not JSON");
  socket?.send("[1]");
  socket?.ping("still there?");
  expect(`${socket && (await once(socket, "pong"))}`).toBe("still there?");

  // The server can see the player online before the launcher's own notice of it reaches the page.
  await socialEvent(launcher, "connected");
  launcher.forgetEvents();
  community.server.service.fault({ path: "/social/ws", times: 1, status: 503 });
  const closed = Date.now();
  socket?.close();
  await socialEvent(launcher, "offline");
  await launcher.invoke("social_typing", { to: "lost" });
  await socialEvent(launcher, "connected");
  expect(Date.now() - closed).toBeGreaterThanOrEqual(2000 + 4000);
  expect(eventTypes(launcher).filter(Boolean)).toEqual(["offline", "offline", "connected"]);

  await launcher.invoke("social_typing", { to: "friend" });
  await expect.poll(() => player.frames).toEqual([ONLINE, ONLINE, { type: "typing", to: "friend" }]);
});

test("ends at sign-out even under steady traffic", async ({ machine }) => {
  const { launcher, player } = await new Community(machine).join("Steve");
  const traffic = setInterval(() => player.push({ type: "typing", from: "somebody" }), 1);
  await socialEvent(launcher, "typing");
  await launcher.invoke("social_logout");
  await waitFor("the socket to close", () => player.sockets.size === 0);
  clearInterval(traffic);
  await launcher.invoke("social_status");
  expect(eventTypes(launcher).at(-1)).toBe("signed-out");
});

test.for([
  { flaw: "no trusted authority signed", change: { trusted: false } },
  { flaw: "names another host", change: { certifiedName: "elsewhere.test" } },
])("gives its token to no server whose certificate $flaw", async ({ change }, { machine }) => {
  const community = new Community(machine);
  const { service } = community.server;
  await community.join("Steve");
  Object.assign(service, change).hangUp();
  await waitFor("the refusal", () => machine.stderr.includes("connection lost: certificate verify failed"));
  expect(service.requestsTo("/social/ws")).toHaveLength(1);
});
