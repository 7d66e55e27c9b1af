import { useState } from "react";
import { Button, Chip, IconButton, Modal, SelectBox, TextInput } from "../../../components";
import { api } from "../../../host";
import {
  type Bilingual,
  go,
  LOADER_LABEL,
  reloadInstances,
  toast,
  toggled,
  tr,
  trCount,
  useAction,
} from "../../../runtime";
import { ServerNeeded } from "../../friends/ServerNeeded";
import { AssistantMark, Conversation } from "./Conversation";
import { useAssistant } from "./useAssistant";
import "./assistant.css";

const ASSISTANT_VERSIONS = [
  "1.21.11",
  "1.21.10",
  "1.21.8",
  "1.21.4",
  "1.21.1",
  "1.20.6",
  "1.20.1",
  "1.19.4",
  "1.19.2",
  "1.18.2",
  "1.16.5",
  "1.12.2",
  "1.8.9",
];
const LOADERS = ["fabric", "quilt", "neoforge", "forge"];
const ASSISTANT_PROMPTS: Bilingual[] = [
  ["Výkonový balíček pro slabší PC", "Performance pack for a weak PC"],
  ["Hezká grafika se shadery", "Pretty graphics with shaders"],
  ["Vychytávky a QoL mody", "Quality-of-life mods"],
  ["Mody na stavění", "Building mods"],
];

function Question({ waiting, onAsk }: { waiting: boolean; onAsk: (text: string) => void }) {
  const [text, setText] = useState("");
  const question = text.trim();

  function ask() {
    if (!question || waiting) return;
    setText("");
    onAsk(question);
  }

  return (
    <div className="inline">
      {/* Read-only rather than disabled, which would cost it the focus at every question. */}
      <TextInput
        autoFocus
        readOnly={waiting}
        placeholder={tr("Napiš, jaký modpack chceš…", "Describe the modpack you want…")}
        value={text}
        onChange={setText}
        onEnter={ask}
      />
      <IconButton
        variant="primary"
        icon="arrow"
        label={tr("Odeslat", "Send")}
        disabled={waiting || !question}
        onClick={ask}
      />
    </div>
  );
}

export function ModAssistantDialog({ onClose }: { onClose: () => void }) {
  const [mc, setMc] = useState(ASSISTANT_VERSIONS[0]);
  const [loader, setLoader] = useState(LOADERS[0]);
  const { turns, waiting, ask, selected, setSelected } = useAssistant(mc, loader);
  const [building, run] = useAction();
  const count = selected.length;

  async function build() {
    const { id, name } = await api.modbotBuild(mc, loader, "", selected);
    await reloadInstances();
    toast(tr(`Modpack sestaven: ${name}`, `Modpack built: ${name}`), "success");
    go({ page: "instance", id });
    onClose();
  }

  const title = (
    <>
      <AssistantMark /> Stribo
    </>
  );
  const footer = (
    <>
      <span className="grow small muted">
        {count > 0
          ? trCount(
              count,
              ["Vybrán {n} mod", "Vybrány {n} mody", "Vybráno {n} modů"],
              ["{n} mod selected", "{n} mods selected"],
            )
          : tr("Vyber mody z návrhů", "Pick mods from the suggestions")}
      </span>
      <Button variant="ghost" disabled={building} onClick={onClose}>
        {tr("Zavřít", "Close")}
      </Button>
      <Button variant="primary" icon="box" busy={building} disabled={count === 0} onClick={() => run(build)}>
        {building
          ? tr("Sestavuju…", "Building…")
          : tr(`Sestavit modpack (${count})`, `Build modpack (${count})`)}
      </Button>
    </>
  );
  return (
    <Modal className="assistant" title={title} footer={footer} onClose={() => building || onClose()}>
      <ServerNeeded icon="sparkles">
        <div className="stack">
          <div className="inline assistant-bar">
            <span className="small muted nowrap">{tr("Pro verzi", "For version")}</span>
            <SelectBox
              aria-label={tr("Verze", "Version")}
              value={mc}
              onChange={(event) => setMc(event.target.value)}
            >
              {ASSISTANT_VERSIONS.map((version) => (
                <option key={version} value={version}>
                  {version}
                </option>
              ))}
            </SelectBox>
            <SelectBox aria-label="Loader" value={loader} onChange={(event) => setLoader(event.target.value)}>
              {LOADERS.map((id) => (
                <option key={id} value={id}>
                  {LOADER_LABEL[id]}
                </option>
              ))}
            </SelectBox>
          </div>
          <Conversation
            turns={turns}
            waiting={waiting}
            selected={selected}
            onToggle={(key) => setSelected(toggled(selected, key))}
          />
          {turns.length === 1 && (
            <div className="inline wrap assistant-prompts">
              {ASSISTANT_PROMPTS.map((prompt) => (
                <Chip key={prompt[1]} onClick={() => ask(tr(...prompt))}>
                  {tr(...prompt)}
                </Chip>
              ))}
            </div>
          )}
          <Question waiting={waiting} onAsk={ask} />
        </div>
      </ServerNeeded>
    </Modal>
  );
}
