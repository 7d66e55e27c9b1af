import { api, openOrReveal } from "../../host";
import { toastError } from "../../runtime";

/** Shows the instance's game folder, or a folder in it, in the system's file manager. */
export const openFolder = (id: string, sub?: string) =>
  api.instancePath(id, sub).then(openOrReveal).catch(toastError);
