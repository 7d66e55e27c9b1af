import type { Page } from "playwright-core";

export const SMALLEST_WINDOW = { width: 480, height: 520 };

/** The start screen covers the window until the store is filled. */
export async function untilStarted(page: Page): Promise<Page> {
  await page.locator(".shell").waitFor();
  await page.locator(".start-screen").waitFor({ state: "detached" });
  return page;
}

/**
 * Waits until the page has answered a new size of its window: its resize handlers have run, it has drawn again,
 * and the transitions that this started are over. A busy machine may take longer for that than a screenshot does.
 */
export async function settled(page: Page): Promise<void> {
  await page.evaluate(async () => {
    // A page whose clock a test holds draws no frames of its own accord.
    if (!requestAnimationFrame.toString().includes("[native code]")) return;
    for (let frame = 0; frame < 3; frame++) await new Promise(requestAnimationFrame);
  });
  const moving = () =>
    page.evaluate(() =>
      document.getAnimations().some((it) => it instanceof CSSTransition && it.playState === "running"),
    );
  for (let waited = 0; waited < 5000 && (await moving()); waited += 50) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

/**
 * What a player would trip over: things beyond the window's side, text cut off, buttons without a name. With
 * `within`, only in the parts that it selects.
 */
export async function layoutFaults(page: Page, within = ":root"): Promise<string[]> {
  await settled(page);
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
