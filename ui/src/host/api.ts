import { accountCommands } from "./accounts";
import { contentCommands } from "./content";
import { coreCommands } from "./core";
import { gameCommands } from "./game";
import { healthCommands } from "./health";
import { instanceCommands } from "./instances";
import { obsCommands } from "./integrations";
import { modbotCommands } from "./modbot";

/** One function per command of the back end; `clips`, `media` and `social` hold the rest. */
export const api = {
  ...coreCommands,
  ...instanceCommands,
  ...accountCommands,
  ...gameCommands,
  ...contentCommands,
  ...healthCommands,
  ...modbotCommands,
  ...obsCommands,
};
