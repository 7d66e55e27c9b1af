import { useState } from "react";
import { Chip, ErrorNotice, faceServiceUrl } from "../../../components";
import { type AccountInfo, api, type Cape } from "../../../host";
import { toast, tr, useAction, useAsync, useStore } from "../../../runtime";
import { variantOf } from "../skins";
import { SkinViewer } from "./SkinViewer";

/** A picture as a data address; null while there is none, also when it cannot be fetched. */
function usePicture(url: string | null | undefined): string | null {
  return useAsync(async () => (url ? api.fetchImage(url).catch(() => null) : null), [url]).data ?? null;
}

function useCapes(account: AccountInfo) {
  const owned = useAsync(async () => (account.kind === "msa" ? api.getCapes(account.id) : []), [account.id]);
  // Undefined until the player chooses; null hides the cape.
  const [chosen, setChosen] = useState<Cape | null>();
  const [busy, run] = useAction();
  const capes = owned.data ?? [];

  const choose = (cape: Cape | null) =>
    run(async () => {
      await api.setCape(account.id, cape?.id ?? null);
      setChosen(cape);
      toast(cape ? `Cape: ${cape.alias}` : tr("Cape skryta", "Cape hidden"), "success");
    });

  const shown = chosen === undefined ? capes.find(({ active }) => active) : chosen;
  return { capes, shown, busy, choose, error: owned.error, reload: owned.reload };
}

export function SkinCard({ account }: { account: AccountInfo }) {
  const service = useStore((state) => state.installation?.faceServiceUrl);
  const { capes, shown, busy, choose, error, reload } = useCapes(account);
  const skin = usePicture(account.skinUrl || faceServiceUrl(service, "skin", account.uuid));
  const cape = usePicture(shown?.url);
  return (
    <div className="card accounts-viewer">
      <SkinViewer skin={skin} cape={cape} variant={variantOf(account)} />
      <div className="inline wrap accounts-capes">
        <ErrorNotice error={error} onRetry={reload} />
        {capes.length > 0 &&
          [null, ...capes].map((option) => (
            <Chip
              key={option?.id ?? ""}
              small
              on={option?.id === shown?.id}
              disabled={busy}
              onClick={() => choose(option)}
            >
              {option?.alias ?? tr("Bez cape", "No cape")}
            </Chip>
          ))}
      </div>
    </div>
  );
}
