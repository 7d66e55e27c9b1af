import { Component, type ReactNode } from "react";
import { ErrorNotice, Page } from "../components";
import { api } from "../host";
import { errText, useStore } from "../runtime";
import { PAGES } from "./pages";

/** Without it a page that fails to draw would take the whole window with it, buttons and all. */
class PageBoundary extends Component<{ children: ReactNode }> {
  state: { error: string | null } = { error: null };

  static getDerivedStateFromError(error: unknown) {
    return { error: errText(error) };
  }

  componentDidCatch(error: unknown) {
    api.log("error", `page failed: ${errText(error)}`);
  }

  render() {
    if (this.state.error === null) return this.props.children;
    return (
      <Page>
        <ErrorNotice error={this.state.error} onRetry={() => this.setState({ error: null })} />
      </Page>
    );
  }
}

export function PageArea() {
  const nav = useStore((state) => state.nav);
  // A page is built afresh for another instance or search, but kept when only its tab changes.
  const identity = [nav.page, nav.id, nav.page === "browse" && nav.q].join("/");
  return <PageBoundary key={identity}>{PAGES[nav.page]?.(nav)}</PageBoundary>;
}
