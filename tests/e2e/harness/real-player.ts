import { expect } from "vitest";
import type { Desktop } from "./desktop";
import type { Machine, StartOptions } from "./machine";
import type { RealWindow } from "./real-window";

/** The real window, maximized on a full-size screen, or one of the given size, once its shell shows. */
export async function fullSizeWindow(
  machine: Machine,
  options: StartOptions = {},
  screen = { width: 1920, height: 1080 },
) {
  const desktop = await machine.desktop(screen);
  const window = await machine.startWindow(options);
  await window.waitFor("return document.querySelector('.shell') && !document.querySelector('.start-screen')");
  await window.invoke("host:window.toggle_maximize");
  await window.waitFor(`return innerHeight === ${screen.height}`);
  return { desktop, window };
}

/** The element that a CSS selector or an XPath (starting with "//" or "(//") picks out, for a script of the page. */
const FIND = `const [selector] = arguments;
  const element = /^[(]?[/][/]/.test(selector)
    ? document.evaluate(selector, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue
    : document.querySelector(selector);`;

/** A player who uses only the mouse, or only the keyboard: Tab to the control, then Space. */
export function handsOf(window: RealWindow, desktop: Desktop, hands: "mouse" | "keyboard") {
  const focused = (selector: string) =>
    window.evaluate<boolean>(
      `${FIND} return element !== null && element === document.activeElement`,
      selector,
    );
  return async function press(selector: string) {
    if (hands === "mouse") {
      // Where it lies once it has come to rest: a page slides in.
      const { x, y } = await window.waitFor<{ x: number; y: number }>(
        `${FIND} if (!element) return null;
        element.scrollIntoView({ block: "nearest" });
        const middle = () => {
          const box = element.getBoundingClientRect();
          return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
        };
        const before = middle();
        return new Promise((done) => setTimeout(() => {
          const after = middle();
          const still = after.x === before.x && after.y === before.y;
          done(still && after.y < innerHeight && after.x < innerWidth ? after : null);
        }, 150));`,
        selector,
      );
      await desktop.xdotool("mousemove", x, y, "click", 1);
      return;
    }
    await window.waitFor(`${FIND} return element`, selector);
    for (let presses = 0; presses < 120 && !(await focused(selector)); presses++) {
      await desktop.xdotool("key", "Tab");
    }
    expect(await focused(selector)).toBe(true);
    await desktop.xdotool("key", "space");
  };
}
