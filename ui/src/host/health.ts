import type { InstallReport } from "./content";
import { invoke } from "./door";

export interface CrashReport {
  title: string;
  detail: string;
  suspect: string | null;
  crashFile: string | null;
  excerpt: string[];
}

export interface Conflict {
  declarer: string;
  target: string;
  kind: string;
  text: string;
}

export interface FixResult {
  fixed: string[];
  remaining: Conflict[];
}

export interface RepairAction {
  id: string;
  group: "crash" | "duplicate" | "missing" | "conflict";
  title: string;
  detail: string;
  severity: "error" | "warn";
  checked: boolean;
}

export interface RepairPlan {
  supported: boolean;
  crash: CrashReport | null;
  actions: RepairAction[];
  undoAvailable: boolean;
}

export interface OptimizeChange {
  id: string;
  group: "mods" | "conflicts" | "duplicates" | "video" | "sodium" | "memory";
  title: string;
  detail: string;
  from: string | null;
  to: string | null;
}

export interface OptimizePlan {
  tier: "low" | "mid" | "high";
  hardware: string;
  changes: OptimizeChange[];
  undoAvailable: boolean;
}

export interface OptimizeResult {
  applied: string[];
  installed: string[];
  unavailable: string[];
}

export const healthCommands = {
  analyzeCrash: (id: string) => invoke<CrashReport>("analyze_crash", { id }),
  checkCompat: (instance: string) => invoke<Conflict[]>("check_compat", { instance }),
  fixCompat: (instance: string) => invoke<FixResult>("fix_compat", { instance }),

  repairCrash: (instance: string) => invoke<FixResult>("repair_crash", { instance }),
  repairPlan: (instance: string) => invoke<RepairPlan>("repair_plan", { instance }),
  repairApply: (instance: string, ids: string[]) => invoke<FixResult>("repair_apply", { instance, ids }),
  /** Answers the mods added since the repair that could not leave the mods folder. */
  repairUndo: (instance: string) => invoke<string[]>("repair_undo", { instance }),

  optimize: (instance: string) => invoke<InstallReport>("optimize_instance", { instance }),
  optimizePlan: (instance: string) => invoke<OptimizePlan>("optimize_plan", { instance }),
  optimizeApply: (instance: string, ids: string[]) =>
    invoke<OptimizeResult>("optimize_apply", { instance, ids }),
  optimizeUndo: (instance: string) => invoke<null>("optimize_undo", { instance }),
};
