import { api } from "../host";
import { errText } from "./format";

const HAS_CONTEXT_MENU = "input:not([type=checkbox], [type=radio], [type=range]), textarea, .md, .logbox";

/** Takes away the browser habits that make no sense in an application window. */
export function guardWindow() {
  window.addEventListener("contextmenu", (event) => {
    if (!(event.target instanceof Element && event.target.closest(HAS_CONTEXT_MENU))) event.preventDefault();
  });
  window.addEventListener("keydown", (event) => {
    if (event.key === "F5" || (event.ctrlKey && event.key.toLowerCase() === "r")) event.preventDefault();
  });
}

export function reportPageErrors() {
  window.addEventListener("error", (event) => {
    api.log("error", `${event.message} @ ${event.filename}:${event.lineno}`);
  });
  window.addEventListener("unhandledrejection", (event) => {
    api.log("error", `unhandled: ${errText(event.reason)}`);
  });
}
