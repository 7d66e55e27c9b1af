import { Component, type ComponentType, Fragment, type ReactNode } from "react";
import { api } from "../host";
import { errText } from "../runtime";
import { ErrorNotice } from "./feedback";

interface BoundaryProps {
  /** What the log calls the part that failed. */
  name: string;
  /** Stands around the error. */
  frame?: ComponentType<{ children: ReactNode }>;
  children: ReactNode;
}

/** Without it a part that fails to draw would take the whole window with it, buttons and all. */
export class Boundary extends Component<BoundaryProps> {
  state: { error: string | null } = { error: null };

  static getDerivedStateFromError(error: unknown) {
    return { error: errText(error) };
  }

  componentDidCatch(error: unknown) {
    api.log("error", `${this.props.name} failed: ${errText(error)}`);
  }

  render() {
    const { frame: Frame = Fragment, children } = this.props;
    if (this.state.error === null) return children;
    return (
      <Frame>
        <ErrorNotice error={this.state.error} onRetry={() => this.setState({ error: null })} />
      </Frame>
    );
  }
}
