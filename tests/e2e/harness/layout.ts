import type { Page } from "playwright-core";

export const SMALLEST_WINDOW = { width: 480, height: 520 };

/** The start screen covers the window until the store is filled. */
export async function untilStarted(page: Page): Promise<Page> {
  await page.locator(".shell").waitFor();
  await page.locator(".start-screen").waitFor({ state: "detached" });
  return page;
}

/**
 * What a player would trip over: things beyond the window's side, text cut off, buttons without a name. With
 * `within`, only in the parts that it selects.
 */
export function layoutFaults(page: Page, within = ":root"): Promise<string[]> {
  return page.evaluate(findLayoutFaults, within);
}

/** The controls of a page, or of the parts that `within` selects, that lie under the floating music player. */
export function underMusicPanel(page: Page, within = ".page"): Promise<string[]> {
  return page.evaluate((within) => {
    const panel = document.querySelector(".music-panel")?.getBoundingClientRect();
    if (!panel) return [];
    const controls = document.querySelectorAll<HTMLElement>(
      `:is(${within}) :is(button, input, select, a, [role=tab])`,
    );
    return [...controls]
      .filter((control) => control.checkVisibility())
      .filter((control) => {
        const { left, right, top, bottom } = control.getBoundingClientRect();
        return left < panel.right && right > panel.left && top < panel.bottom && bottom > panel.top;
      })
      .map((control) => `${control.tagName}.${control.className} "${control.textContent?.slice(0, 30)}"`);
  }, within);
}

/** The same, as the body of a script for the real window. */
export const LAYOUT_FAULTS_SCRIPT = `return (${findLayoutFaults})()`;

function findLayoutFaults(within = ":root"): string[] {
  const faults: string[] = [];
  const shown = [...document.querySelectorAll(within)].flatMap((root) => [
    ...root.querySelectorAll<HTMLElement>("button, input, b, p, h1, h2, .card, .page, .modal"),
  ]);
  for (const element of shown.filter((it) => it.checkVisibility())) {
    const name = `${element.tagName}.${element.className} "${element.textContent?.slice(0, 30)}"`;
    const cutOnPurpose = element.matches("input") || getComputedStyle(element).textOverflow === "ellipsis";
    if (element.getBoundingClientRect().right > window.innerWidth + 1) faults.push(`outside: ${name}`);
    if (element.textContent && !cutOnPurpose && element.scrollWidth > element.clientWidth + 1)
      faults.push(`overflows: ${name}`);
    if (element.matches("button") && !element.textContent && !element.ariaLabel && !element.title) {
      faults.push(`unnamed: ${name}`);
    }
  }
  return faults;
}
