import type { ReactNode } from "react";
import { ErrorNotice, Spinner } from "../../components";
import type { Async } from "../../runtime";

export const Note = ({ children }: { children: ReactNode }) => <p className="music-note">{children}</p>;

interface AnswerProps<Data> {
  of: Async<Data>;
  children: (data: Data) => ReactNode;
}

/** What Tessarin has answered, or why there is nothing to show yet. */
export function Answer<Data>({ of: { data, error, reload }, children: draw }: AnswerProps<Data>) {
  if (error !== null) return <ErrorNotice error={error} onRetry={reload} />;
  if (data !== undefined) return draw(data);
  return (
    <Note>
      <Spinner />
    </Note>
  );
}
