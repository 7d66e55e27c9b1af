import { Boundary, Page } from "../components";
import { useStore } from "../runtime";
import { PAGES } from "./pages";

export function PageArea() {
  const nav = useStore((state) => state.nav);
  // A page is built afresh for another instance or search, but kept when only its tab changes.
  const identity = [nav.page, nav.id, nav.page === "browse" && nav.q].join("/");
  return (
    <Boundary key={identity} name="page" frame={Page}>
      {PAGES[nav.page](nav)}
    </Boundary>
  );
}
