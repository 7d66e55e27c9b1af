import type { Page } from "playwright-core";
import { serveFaces } from "../../stand-ins/faces";
import type { Launcher, Machine } from "../harness";
import { untilStarted } from "../harness/layout";

export const button = (page: Page, name: string | RegExp) => page.getByRole("button", { name, exact: true });

/** Opens the launcher's window on the page behind a button of the sidebar. */
export async function openPage(
  { machine, launcher }: { machine: Machine; launcher: Launcher },
  name: string,
): Promise<Page> {
  serveFaces(machine.standIns);
  const page = await untilStarted(await launcher.open());
  await page.locator(".sidebar").getByRole("button", { name }).click();
  return page;
}
