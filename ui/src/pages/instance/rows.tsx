import type { ReactNode } from "react";
import { ErrorNotice, SkeletonList } from "../../components";
import type { Async } from "../../runtime";

interface RowProps {
  lead: ReactNode;
  title: string;
  detail: string;
  /** The buttons. */
  children: ReactNode;
}

export function Row({ lead, title, detail, children }: RowProps) {
  return (
    <div className="row">
      {lead}
      <div className="grow">
        <div className="ellipsis">
          <b>{title}</b>
        </div>
        <div className="small muted">{detail}</div>
      </div>
      <div className="inline">{children}</div>
    </div>
  );
}

export function Rows({ empty, children }: { empty: ReactNode; children: ReactNode[] }) {
  return children.length > 0 ? <div className="list instance-rows">{children}</div> : empty;
}

interface LoadedRowsProps<Item> {
  list: Async<Item[]>;
  empty: ReactNode;
  children: (item: Item) => ReactNode;
}

export function LoadedRows<Item>({ list, empty, children: draw }: LoadedRowsProps<Item>) {
  if (list.error !== null) return <ErrorNotice error={list.error} onRetry={list.reload} />;
  return list.data ? <Rows empty={empty}>{list.data.map(draw)}</Rows> : <SkeletonList />;
}
