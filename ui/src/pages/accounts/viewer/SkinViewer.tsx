import { useEffect, useRef, useState } from "react";
import type { SkinViewer as Model } from "skinview3d";
import type { SkinVariant } from "../../../host";
import { tr } from "../../../runtime";
import { defaultSkin } from "./defaultSkin";
import { drawFlatSkin } from "./flatSkin";

interface SkinViewerProps {
  /** Data addresses. Without a skin the model wears the default one. */
  skin: string | null;
  cape: string | null;
  variant: SkinVariant;
}

/** The turning model, or a flat picture where the web view has no WebGL. */
export function SkinViewer(props: SkinViewerProps) {
  const [lacksWebGl, setLacksWebGl] = useState(false);
  return lacksWebGl ? <FlatSkin {...props} /> : <TurningModel {...props} onUnavailable={setLacksWebGl} />;
}

const label = () => tr("Náhled skinu", "Skin preview");

async function createModel(canvas: HTMLCanvasElement): Promise<Model> {
  const { SkinViewer, WalkingAnimation } = await import("skinview3d");
  const animation = Object.assign(new WalkingAnimation(), { speed: 0.6 });
  const model = new SkinViewer({ canvas, width: 260, height: 340, zoom: 0.85, animation });
  model.autoRotate = true;
  model.autoRotateSpeed = 0.6;
  // The wheel belongs to the page.
  model.controls.enableZoom = false;
  return model;
}

function TurningModel({
  skin,
  cape,
  variant,
  onUnavailable,
}: SkinViewerProps & { onUnavailable: (unavailable: true) => void }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const [model, setModel] = useState<Model | null>(null);

  useEffect(() => {
    if (!canvas.current) return;
    const created = createModel(canvas.current);
    created.then(setModel, () => onUnavailable(true));
    return () => void created.then((model) => model.dispose()).catch(() => {});
  }, [onUnavailable]);

  useEffect(() => {
    const wear = (source: string) =>
      model?.loadSkin(source, { model: variant === "slim" ? "slim" : "default" });
    wear(skin ?? defaultSkin(variant))?.catch(() => wear(defaultSkin(variant)));
  }, [model, skin, variant]);

  useEffect(() => {
    if (cape) model?.loadCape(cape).catch(() => model.resetCape());
    else model?.resetCape();
  }, [model, cape]);

  return <canvas ref={canvas} className="accounts-model" role="img" aria-label={label()} />;
}

function FlatSkin({ skin, variant }: SkinViewerProps) {
  const canvas = useRef<HTMLCanvasElement>(null);

  useEffect(() => {
    const draw = async (source: string) => canvas.current && drawFlatSkin(canvas.current, source, variant);
    draw(skin ?? defaultSkin(variant)).catch(() => draw(defaultSkin(variant)));
  }, [skin, variant]);

  return <canvas ref={canvas} className="accounts-model flat" role="img" aria-label={label()} />;
}
