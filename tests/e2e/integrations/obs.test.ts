import { Obs, type SignOfLife } from "../../stand-ins/obs";
import { expect, test } from "../harness";

test("the exchange ends with a closing message without a status code, and OBS's answer is not awaited", async ({
  machine,
}) => {
  const obs = await Obs.start();
  obs.closingAnswerMs = 2000;
  const launcher = await machine.start({ settings: { obsUrl: obs.url } });
  expect(await launcher.invoke("obs_test")).toEqual(obs.scenes);
  await expect.poll(() => obs.closings).toEqual([{ code: 1005, answered: false }]);
});

test("whatever OBS sends while it is slow to answer starts the wait again", async ({ machine }) => {
  const obs = await Obs.start();
  const kinds: SignOfLife[] = ["event", "binary", "ping", "pong"];
  obs.slowly.push(...kinds);
  const launcher = await machine.start({ settings: { obsUrl: obs.url } });
  // Side by side, each on a connection of its own.
  const answers = await Promise.allSettled(kinds.map(() => launcher.invoke("obs_test")));
  expect(answers).toEqual(kinds.map(() => ({ status: "fulfilled", value: obs.scenes })));
  expect(obs.slowly).toEqual([]);
});
