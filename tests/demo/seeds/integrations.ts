import { Obs } from "../../stand-ins/obs";
import { Tessarin } from "../../stand-ins/tessarin";
import type { Seed } from "../seed";

const seed: Seed = async (machine) => {
  await Tessarin.start(machine.home);
  const obs = await Obs.start("demo");
  const launcher = await machine.start({
    settings: { obsEnabled: true, obsUrl: obs.url, obsPassword: "demo" },
  });
  await launcher.invoke("tessarin_connect");
  await launcher.quit();
};

export default seed;
