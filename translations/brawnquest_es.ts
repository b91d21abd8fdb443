<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The status bar&apos;s name for screen readers: its own, then the message it shows.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Bmi</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB.</source>
        <translation>El archivo ocupa más de 1 MB.</translation>
    </message>
    <message>
        <source>Underweight</source>
        <translation>Bajo peso</translation>
    </message>
    <message>
        <source>Desirable</source>
        <translation>Deseable</translation>
    </message>
    <message>
        <source>Health Risks</source>
        <translation>Riesgo para la salud</translation>
    </message>
    <message>
        <source>Obese</source>
        <translation>Obesidad</translation>
    </message>
    <message>
        <source>Extremely Obese</source>
        <translation>Obesidad extrema</translation>
    </message>
    <message>
        <source>Line %1 has more than %2 fields.</source>
        <translation>La línea %1 tiene más de %2 campos.</translation>
    </message>
</context>
<context>
    <name>BmiChartGrid</name>
    <message>
        <source>BMI chart</source>
        <translation>Tabla de IMC</translation>
    </message>
</context>
<context>
    <name>BmiChartModel</name>
    <message>
        <source>BMI &gt;&gt;</source>
        <translation>IMC &gt;&gt;</translation>
    </message>
    <message>
        <source>Height (inches)</source>
        <translation>Altura (pulg.)</translation>
    </message>
    <message>
        <source>WEIGHT IN POUNDS</source>
        <translation>PESO EN LIBRAS</translation>
    </message>
</context>
<context>
    <name>BmiPage</name>
    <message>
        <source>centimetres</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogramos</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Save as Today&apos;s Weight</source>
        <translation>Guardar como peso de hoy</translation>
    </message>
    <message>
        <source>Today&apos;s weight, %1 %2, was saved.</source>
        <translation>Se ha guardado el peso de hoy: %1 %2.</translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>libras</translation>
    </message>
    <message>
        <source>Calculate BMI</source>
        <translation>Calcular IMC</translation>
    </message>
    <message>
        <source>According to the Panel on Energy, Obesity, and Body Weight Standards as published in American Journal of Clinical Nutrition, your category is:</source>
        <translation>Según el Panel on Energy, Obesity, and Body Weight Standards, publicado en el American Journal of Clinical Nutrition, su categoría es:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Please enter a valid weight!</source>
        <translation>Introduzca un peso válido.</translation>
    </message>
    <message>
        <source>Please select a valid height!</source>
        <translation>Seleccione una altura válida.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
</context>
<context>
    <name>BodyWeight</name>
    <message>
        <source>A body weight is kept only from 50 to 1,000 lb (22.7 to 453.6 kg).</source>
        <translation>Solo se guarda un peso corporal de 50 a 1000 lb (de 22,7 a 453,6 kg).</translation>
    </message>
    <message>
        <source>Please select a valid height!</source>
        <translation>Seleccione una altura válida.</translation>
    </message>
</context>
<context>
    <name>BodyWeightChart</name>
    <message>
        <source>Body weight chart</source>
        <translation>Gráfico del peso corporal</translation>
    </message>
    <message>
        <source>Body Weight and BMI</source>
        <translation>Peso corporal e IMC</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Peso (%1)</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>IMC</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
</context>
<context>
    <name>BodyWeightWindow</name>
    <message>
        <source>Body Weight</source>
        <translation>Peso corporal</translation>
    </message>
    <message>
        <source>No weight saved yet: &quot;Save as Today&apos;s Weight&quot; on the Body Mass Index tab keeps one a day.</source>
        <translation>Aún no hay ningún peso guardado: «Guardar como peso de hoy», en la pestaña Índice de masa corporal, guarda uno al día.</translation>
    </message>
    <message>
        <source>Saved weights</source>
        <translation>Pesos guardados</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the chosen weight</source>
        <translation>Eliminar el peso seleccionado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Peso (%1)</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>IMC</translation>
    </message>
    <message>
        <source>Delete the weight saved on %1?</source>
        <translation>¿Eliminar el peso guardado el %1?</translation>
    </message>
</context>
<context>
    <name>CalendarMonthModel</name>
    <message>
        <source>no workout</source>
        <translation>sin entrenamiento</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>no hecho</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>sin revisar</translation>
    </message>
    <message>
        <source>%1, custom workout</source>
        <translation>%1, entrenamiento personalizado</translation>
    </message>
    <message>
        <source>C</source>
        <translation>P</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>imported workout</source>
        <translation>entrenamiento importado</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Workout days</source>
        <translation>Días de entrenamiento</translation>
    </message>
    <message>
        <source>Show in My Workouts</source>
        <translation>Ver en Mis entrenamientos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Racha actual:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Racha más larga:</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>✔ done    ✘ not done    ? not reviewed    C custom    I imported</source>
        <translation>✔ hecho    ✘ no hecho    ? sin revisar    P personalizado    I importado</translation>
    </message>
</context>
<context>
    <name>CalorieChart</name>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Calories of the last 31 diary days</source>
        <translation>Calorías de los últimos 31 días del diario</translation>
    </message>
</context>
<context>
    <name>CalorieCounterPage</name>
    <message>
        <source>Protein (g)</source>
        <translation>Proteínas (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Grasas (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Hidratos (g)</translation>
    </message>
    <message>
        <source>Fibre (g)</source>
        <translation>Fibra (g)</translation>
    </message>
    <message>
        <source>Calorie goal</source>
        <translation>Objetivo de calorías</translation>
    </message>
    <message>
        <source>Protein goal</source>
        <translation>Objetivo de proteínas</translation>
    </message>
    <message>
        <source>Fat goal</source>
        <translation>Objetivo de grasas</translation>
    </message>
    <message>
        <source>Carbohydrate goal</source>
        <translation>Objetivo de hidratos</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>The foods eaten in the last 14 days, the most frequent first</source>
        <translation>Los alimentos tomados en los últimos 14 días, los más frecuentes primero</translation>
    </message>
    <message>
        <source>Edit Food...</source>
        <translation>Editar alimento...</translation>
    </message>
    <message>
        <source>Delete Food</source>
        <translation>Eliminar alimento</translation>
    </message>
    <message>
        <source>No food was eaten in the last 14 days.</source>
        <translation>No se ha tomado ningún alimento en los últimos 14 días.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your foods? The diary keeps what you ate of it.</source>
        <translation>¿Eliminar «%1» de sus alimentos? El diario conserva lo que tomó de él.</translation>
    </message>
    <message>
        <source>%1 (%2 g)</source>
        <translation>%1 (%2 g)</translation>
    </message>
    <message>
        <source>Type Name Of Food Eaten Here... </source>
        <translation>Nombre del alimento... </translation>
    </message>
    <message>
        <source>TOTAL CALORIES</source>
        <translation>CALORÍAS TOTALES</translation>
    </message>
    <message>
        <source>Food search</source>
        <translation>Búsqueda de alimentos</translation>
    </message>
    <message>
        <source>FIND</source>
        <translation>BUSCAR</translation>
    </message>
    <message>
        <source>Info / 100g</source>
        <translation>Info / 100 g</translation>
    </message>
    <message>
        <source>Portion (g)</source>
        <translation>Ración (g)</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Diary day</source>
        <translation>Día del diario</translation>
    </message>
    <message>
        <source>remember to save after modifying an entry...</source>
        <translation>recuerde guardar después de modificar una entrada...</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Añadir a %1</translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation>Quitar de %1</translation>
    </message>
    <message>
        <source>No records were found!</source>
        <translation>No se ha encontrado ningún registro.</translation>
    </message>
    <message>
        <source>You cannot delete an empty list!</source>
        <translation>No se puede eliminar una lista vacía.</translation>
    </message>
    <message>
        <source>%1 calories</source>
        <translation>%1 calorías</translation>
    </message>
</context>
<context>
    <name>CalorieHistoryModel</name>
    <message>
        <source>PROTEIN (g)</source>
        <translation>PROT. (g)</translation>
    </message>
    <message>
        <source>FAT (g)</source>
        <translation>GRASA (g)</translation>
    </message>
    <message>
        <source>CARBOHYDRATE (g)</source>
        <translation>HIDRATOS (g)</translation>
    </message>
    <message>
        <source>%1, over the goal of %2</source>
        <translation>%1, por encima del objetivo de %2</translation>
    </message>
    <message>
        <source>%1, incomplete: a food has no value</source>
        <translation>%1, incompleto: un alimento no tiene valor</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation>DESAYUNO</translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation>COMIDA</translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation>CENA</translation>
    </message>
    <message>
        <source>SNACKS</source>
        <translation>TENTEMPIÉS</translation>
    </message>
    <message>
        <source>TOTAL CALORIES</source>
        <translation>KCAL TOTALES</translation>
    </message>
</context>
<context>
    <name>CalorieHistoryPage</name>
    <message>
        <source>Calorie history</source>
        <translation>Historial de calorías</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation>es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The record that begins on line %1 has a quote that is never closed.</source>
        <translation>El registro que empieza en la línea %1 tiene unas comillas que nunca se cierran.</translation>
    </message>
    <message>
        <source>The record that begins on line %1 has text after a closing quote.</source>
        <translation>El registro que empieza en la línea %1 tiene texto después de cerrar las comillas.</translation>
    </message>
    <message>
        <source>The record that begins on line %1 has a quote inside a field that does not begin with one.</source>
        <translation>El registro que empieza en la línea %1 tiene comillas dentro de un campo que no empieza con ellas.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The record that begins on line %1 is far longer than a record can be: a quote may never be closed.</source>
        <translation>El registro que empieza en la línea %1 es mucho más largo de lo que puede ser un registro: quizá unas comillas nunca se cierran.</translation>
    </message>
</context>
<context>
    <name>DailyGoals</name>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Calorie goal (kcal) is needed for goals as shares of it.</source>
        <translation>Para fijar objetivos en porcentaje hace falta el objetivo de calorías (kcal).</translation>
    </message>
    <message>
        <source>The shares add up to %1 %, not 100 %.</source>
        <translation>Los porcentajes suman %1 %, no 100 %.</translation>
    </message>
    <message>
        <source>Protein (%1)</source>
        <translation>Proteínas (%1)</translation>
    </message>
    <message>
        <source>Fat (%1)</source>
        <translation>Grasas (%1)</translation>
    </message>
    <message>
        <source>Carbohydrate (%1)</source>
        <translation>Hidratos (%1)</translation>
    </message>
    <message>
        <source>Calorie goal (kcal)</source>
        <translation>Objetivo de calorías (kcal)</translation>
    </message>
</context>
<context>
    <name>DailyReport</name>
    <message>
        <source>3 Sets of %1 reps each</source>
        <translation>3 series de %1 reps.</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 - %2 - Custom workout from %3</source>
        <translation>%1 - %2 - Entrenamiento personalizado del %3</translation>
    </message>
    <message>
        <source>Daily Workout from %1</source>
        <translation>Entrenamiento diario de %1</translation>
    </message>
    <message>
        <source>%1 - Page 1</source>
        <translation>%1 - Página 1</translation>
    </message>
    <message>
        <source>%1 - Page 2</source>
        <translation>%1 - Página 2</translation>
    </message>
</context>
<context>
    <name>DaysListPrinting</name>
    <message>
        <source>Workout Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Fitness Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Intensity Level</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Completed Yesterday&apos;s Workout</source>
        <translation>Completó el entrenamiento de ayer</translation>
    </message>
    <message>
        <source>Previous Workouts</source>
        <translation>Entrenamientos anteriores</translation>
    </message>
</context>
<context>
    <name>EnteredValue</name>
    <message>
        <source>above 0</source>
        <translation>mayor que 0</translation>
    </message>
    <message>
        <source>from 0</source>
        <translation>de 0 o más</translation>
    </message>
    <message>
        <source>%1 must be a number %2 up to %3.</source>
        <translation>«%1» debe ser un número %2 y no mayor que %3.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Flat Bench Press</source>
        <translation>Press de banca plano</translation>
    </message>
    <message>
        <source>Incline Bench Press</source>
        <translation>Press de banca inclinado</translation>
    </message>
    <message>
        <source>Decline Bench Press</source>
        <translation>Press de banca declinado</translation>
    </message>
    <message>
        <source>Dumbell Flat Bench Press</source>
        <translation>Press plano con mancuernas</translation>
    </message>
    <message>
        <source>Dumbell Incline Bench Press</source>
        <translation>Press inclinado con mancuernas</translation>
    </message>
    <message>
        <source>Dumbell Flat Bench Flys</source>
        <translation>Aperturas con mancuernas</translation>
    </message>
    <message>
        <source>Tricep Cable Push Down</source>
        <translation>Extensión de tríceps en polea</translation>
    </message>
    <message>
        <source>Tricep Kickback</source>
        <translation>Patada de tríceps</translation>
    </message>
    <message>
        <source>Tricep Behind The Back Curls</source>
        <translation>Extensión de tríceps tras nuca</translation>
    </message>
    <message>
        <source>Machine Lat Pull Down</source>
        <translation>Jalón al pecho en máquina</translation>
    </message>
    <message>
        <source>Behind The Back Lat Pulldown</source>
        <translation>Jalón tras nuca</translation>
    </message>
    <message>
        <source>Seated Cable Row</source>
        <translation>Remo sentado en polea</translation>
    </message>
    <message>
        <source>T Bar Rows</source>
        <translation>Remo en barra T</translation>
    </message>
    <message>
        <source>Standing Curl</source>
        <translation>Curl de pie</translation>
    </message>
    <message>
        <source>Alternate Dumbbell Curl</source>
        <translation>Curl alterno con mancuernas</translation>
    </message>
    <message>
        <source>Machine Curls</source>
        <translation>Curl en máquina</translation>
    </message>
    <message>
        <source>Forearm Reverse Curls</source>
        <translation>Curl inverso de antebrazo</translation>
    </message>
    <message>
        <source>Forearm Wrist Flexion</source>
        <translation>Flexión de muñeca</translation>
    </message>
    <message>
        <source>Machine Squat</source>
        <translation>Sentadilla en máquina</translation>
    </message>
    <message>
        <source>Machine Leg Press</source>
        <translation>Prensa de piernas</translation>
    </message>
    <message>
        <source>Machine Leg Extensions</source>
        <translation>Extensión de cuádriceps</translation>
    </message>
    <message>
        <source>Machine Leg Curls</source>
        <translation>Curl femoral en máquina</translation>
    </message>
    <message>
        <source>Machine Hip Adduction</source>
        <translation>Aductores en máquina</translation>
    </message>
    <message>
        <source>Machine Calf Raises</source>
        <translation>Gemelos en máquina</translation>
    </message>
    <message>
        <source>Machine Seated Calf Raise</source>
        <translation>Gemelos sentado en máquina</translation>
    </message>
    <message>
        <source>Machine Crunches</source>
        <translation>Abdominales en máquina</translation>
    </message>
    <message>
        <source>Leg Raises</source>
        <translation>Elevación de piernas</translation>
    </message>
    <message>
        <source>Machine Shoulder Press</source>
        <translation>Press de hombros en máquina</translation>
    </message>
    <message>
        <source>Side Dumbell Raises</source>
        <translation>Elevaciones laterales</translation>
    </message>
    <message>
        <source>Front Dumbell Raises</source>
        <translation>Elevaciones frontales</translation>
    </message>
    <message>
        <source>Barbell Upright Rows</source>
        <translation>Remo al mentón con barra</translation>
    </message>
    <message>
        <source>Dumbbell Shoulder Shrugs</source>
        <translation>Encogimientos con mancuernas</translation>
    </message>
    <message>
        <source>Dumbell Upright Rows</source>
        <translation>Remo al mentón con mancuernas</translation>
    </message>
    <message>
        <source>Reverse Crunches</source>
        <translation>Crunch inverso</translation>
    </message>
    <message>
        <source>Side Dumbell Bends</source>
        <translation>Inclinaciones laterales</translation>
    </message>
    <message>
        <source>Hanging Leg Raise</source>
        <translation>Elevación de piernas colgado</translation>
    </message>
    <message>
        <source>Machine Dips</source>
        <translation>Fondos en máquina</translation>
    </message>
    <message>
        <source>30 Minute Treadmill</source>
        <translation>Cinta, 30 minutos</translation>
    </message>
    <message>
        <source>Eliptical Machine</source>
        <translation>Elíptica</translation>
    </message>
    <message>
        <source>25 Minute Treadmill</source>
        <translation>Cinta, 25 minutos</translation>
    </message>
    <message>
        <source>Stair Stepper</source>
        <translation>Escaladora</translation>
    </message>
    <message>
        <source>Standing Forearm Reverse Curls</source>
        <translation>Curl inverso de antebrazo de pie</translation>
    </message>
    <message>
        <source>20 Minute Treadmill</source>
        <translation>Cinta, 20 minutos</translation>
    </message>
    <message>
        <source>10 Minute Treadmill</source>
        <translation>Cinta, 10 minutos</translation>
    </message>
</context>
<context>
    <name>ExerciseChanges</name>
    <message>
        <source>Exercise %1 is not in the catalogue</source>
        <translation>El ejercicio %1 no está en el catálogo</translation>
    </message>
</context>
<context>
    <name>ExerciseMatcher</name>
    <message>
        <source>The list of exercise names could not be read.</source>
        <translation>No se ha podido leer la lista de nombres de ejercicios.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no dio ningún motivo</translation>
    </message>
    <message>
        <source>BrawnQuest cannot make its lock file %1 in the data folder (%2), so it cannot keep a second copy of BrawnQuest from using the same workouts.

BrawnQuest starts anyway: until the lock file can be made, run only one copy of BrawnQuest with this folder.

Data folder: %3</source>
        <translation>BrawnQuest no puede crear su archivo de bloqueo %1 en la carpeta de datos (%2), así que no puede impedir que otra copia de BrawnQuest use los mismos entrenamientos.

BrawnQuest se inicia de todos modos: mientras no se pueda crear el archivo de bloqueo, ejecute una sola copia de BrawnQuest con esta carpeta.

Carpeta de datos: %3</translation>
    </message>
    <message>
        <source>BrawnQuest is already running with this data folder.

Switch to the BrawnQuest window that is open, or close it and start BrawnQuest again.

Data folder: %1</source>
        <translation>BrawnQuest ya se está ejecutando con esta carpeta de datos.

Cambie a la ventana de BrawnQuest que está abierta, o ciérrela y vuelva a iniciar BrawnQuest.

Carpeta de datos: %1</translation>
    </message>
</context>
<context>
    <name>FoodGrid</name>
    <message>
        <source>Foods found</source>
        <translation>Alimentos encontrados</translation>
    </message>
</context>
<context>
    <name>FoodSearch</name>
    <message>
        <source>%1 (my food)</source>
        <translation>%1 (mi alimento)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>FoodWindow</name>
    <message>
        <source>Edit Food</source>
        <translation>Editar alimento</translation>
    </message>
    <message>
        <source>New Food</source>
        <translation>Nuevo alimento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Serving (optional)</source>
        <translation>Ración (opcional)</translation>
    </message>
    <message>
        <source>1 slice</source>
        <translation>1 rebanada</translation>
    </message>
    <message>
        <source>Serving (g)</source>
        <translation>Ración (g)</translation>
    </message>
    <message>
        <source>%1 per 100 g</source>
        <translation>%1 por 100 g</translation>
    </message>
</context>
<context>
    <name>Generation</name>
    <message>
        <source>Did not find exercises for today!</source>
        <translation>No se han encontrado ejercicios para hoy.</translation>
    </message>
    <message>
        <source>Goal was successfully changed from %1 to %2</source>
        <translation>El objetivo ha cambiado de %1 a %2</translation>
    </message>
</context>
<context>
    <name>Goal</name>
    <message>
        <source>Body Building</source>
        <translation>Musculación</translation>
    </message>
    <message>
        <source>Weight Loss</source>
        <translation>Pérdida de peso</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forma física</translation>
    </message>
    <message>
        <source>Custom Workout</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>GoalsWindow</name>
    <message>
        <source>Daily Goals</source>
        <translation>Objetivos diarios</translation>
    </message>
    <message>
        <source>Calorie goal (kcal)</source>
        <translation>Objetivo de calorías (kcal)</translation>
    </message>
    <message>
        <source>Macros in grams</source>
        <translation>Macros en gramos</translation>
    </message>
    <message>
        <source>Macros as % of the calorie goal</source>
        <translation>Macros en % del objetivo de calorías</translation>
    </message>
    <message>
        <source>Protein goal</source>
        <translation>Objetivo de proteínas</translation>
    </message>
    <message>
        <source>Fat goal</source>
        <translation>Objetivo de grasas</translation>
    </message>
    <message>
        <source>Carbohydrate goal</source>
        <translation>Objetivo de hidratos</translation>
    </message>
</context>
<context>
    <name>HeartRatePage</name>
    <message>
        <source>About the training zones</source>
        <translation>Acerca de las zonas de entrenamiento</translation>
    </message>
    <message>
        <source>ENTER YOUR CURRENT RHR</source>
        <translation>INTRODUZCA SU FC EN REPOSO</translation>
    </message>
    <message>
        <source>AND AGE</source>
        <translation>Y SU EDAD</translation>
    </message>
    <message>
        <source>Calculate My Zones</source>
        <translation>Calcular mis zonas</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>RESTING HEART RATE</source>
        <translation>FC EN REPOSO</translation>
    </message>
    <message>
        <source>CURRENT HEART RATE</source>
        <translation>FC ACTUAL</translation>
    </message>
    <message>
        <source>Age must be greater than 15 years</source>
        <translation>La edad debe ser mayor de 15 años</translation>
    </message>
    <message>
        <source>Current heart rate: %1</source>
        <translation>Frecuencia cardíaca actual: %1</translation>
    </message>
</context>
<context>
    <name>HeartRateZones</name>
    <message>
        <source>&apos;%1&apos; is too large for a heart rate</source>
        <translation>«%1» es demasiado alto para una frecuencia cardíaca</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Workout Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Fitness Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Intensity Level</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Completed Yesterday&apos;s Workout</source>
        <translation>Completó el entrenamiento de ayer</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Not completed</source>
        <translation>No completado</translation>
    </message>
    <message>
        <source>WorkOut Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Exercise Performed</source>
        <translation>Ejercicio realizado</translation>
    </message>
    <message>
        <source>Intensity Type</source>
        <translation>Tipo de intensidad</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Reps.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Workout days</source>
        <translation>Días de entrenamiento</translation>
    </message>
    <message>
        <source>Exercises of the selected workout</source>
        <translation>Ejercicios del entrenamiento seleccionado</translation>
    </message>
    <message>
        <source>My Daily Notes</source>
        <translation>Mis notas del día</translation>
    </message>
    <message>
        <source>Add Notes for the selected workout</source>
        <translation>Añadir notas al entrenamiento seleccionado</translation>
    </message>
    <message>
        <source>First workout</source>
        <translation>Primer entrenamiento</translation>
    </message>
    <message>
        <source>Previous Workout</source>
        <translation>Entrenamiento anterior</translation>
    </message>
    <message>
        <source>Next Workout</source>
        <translation>Entrenamiento siguiente</translation>
    </message>
    <message>
        <source>Last Workout</source>
        <translation>Último entrenamiento</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>Imported, read-only</source>
        <translation>Importado, solo lectura</translation>
    </message>
    <message>
        <source>Imported workouts are read-only: they take no notes.</source>
        <translation>Los entrenamientos importados son de solo lectura: no admiten notas.</translation>
    </message>
</context>
<context>
    <name>HttpModule</name>
    <message>
        <source>The answer from %1 was broken off: it is larger than %2.</source>
        <translation>La respuesta de %1 se ha cortado: ocupa más de %2.</translation>
    </message>
</context>
<context>
    <name>HttpReplyReader</name>
    <message>
        <source>the connection was closed before the whole answer had arrived</source>
        <translation>la conexión se cerró antes de recibir la respuesta completa</translation>
    </message>
    <message>
        <source>it does not begin with an HTTP status line</source>
        <translation>no empieza con una línea de estado HTTP</translation>
    </message>
    <message>
        <source>a piece of the body is longer than it said</source>
        <translation>un fragmento del cuerpo es más largo de lo indicado</translation>
    </message>
    <message>
        <source>its length &quot;%1&quot; is not a number</source>
        <translation>su longitud, «%1», no es un número</translation>
    </message>
    <message>
        <source>the size of a piece of the body, &quot;%1&quot;, is not a number</source>
        <translation>el tamaño de un fragmento del cuerpo, «%1», no es un número</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Reading &quot;%1&quot;...</source>
        <translation>Leyendo «%1»...</translation>
    </message>
    <message>
        <source>The workouts of &quot;%1&quot; were imported.</source>
        <translation>Se han importado los entrenamientos de «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no set the database does not have.</source>
        <translation>«%1» no contiene ninguna serie que no esté ya en la base de datos.</translation>
    </message>
    <message>
        <source>Sets added: %1</source>
        <translation>Series añadidas: %1</translation>
    </message>
    <message>
        <source>Sets already there from an earlier import: %1</source>
        <translation>Series que ya estaban de una importación anterior: %1</translation>
    </message>
    <message>
        <source>Sets of days the database already has: %1</source>
        <translation>Series de días que ya están en la base de datos: %1</translation>
    </message>
    <message>
        <source>Rows skipped: %1</source>
        <translation>Filas omitidas: %1</translation>
    </message>
    <message>
        <source>Import Workouts...</source>
        <translation>Importar entrenamientos...</translation>
    </message>
    <message>
        <source>Remove Imported Workouts...</source>
        <translation>Quitar entrenamientos importados...</translation>
    </message>
    <message>
        <source>Import Workouts</source>
        <translation>Importar entrenamientos</translation>
    </message>
    <message>
        <source>Workout exports (*.csv *.txt);;All files (*)</source>
        <translation>Exportaciones de entrenamientos (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importando «%1»...</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was added.</source>
        <translation>Se ha cancelado la importación: no se ha añadido nada.</translation>
    </message>
</context>
<context>
    <name>ImportPreviewWindow</name>
    <message>
        <source>your earlier choice</source>
        <translation>su elección anterior</translation>
    </message>
    <message>
        <source>same name</source>
        <translation>mismo nombre</translation>
    </message>
    <message>
        <source>similar name</source>
        <translation>nombre parecido</translation>
    </message>
    <message>
        <source>another name for it</source>
        <translation>sinónimo</translation>
    </message>
    <message>
        <source>kept unmapped before</source>
        <translation>sin asignar, como antes</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>kilograms, as the file says</source>
        <translation>kilogramos, según el archivo</translation>
    </message>
    <message>
        <source>pounds, as the file says</source>
        <translation>libras, según el archivo</translation>
    </message>
    <message>
        <source>given on each row, both units occur</source>
        <translation>indicados en cada fila, con las dos unidades</translation>
    </message>
    <message>
        <source>given on each row</source>
        <translation>indicados en cada fila</translation>
    </message>
    <message>
        <source>Import Workouts: %1</source>
        <translation>Importar entrenamientos: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Weights in this file are in</source>
        <translation>Los pesos de este archivo están en</translation>
    </message>
    <message>
        <source>The file does not say; the app that wrote it used the unit it was set to.</source>
        <translation>El archivo no lo indica; la aplicación que lo escribió usó la unidad que tenía configurada.</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>Weights in:</source>
        <translation>Pesos en:</translation>
    </message>
    <message>
        <source>Skipped rows</source>
        <translation>Filas omitidas</translation>
    </message>
    <message>
        <source>Exercises in the file</source>
        <translation>Ejercicios del archivo</translation>
    </message>
    <message>
        <source>Catalogue exercise</source>
        <translation>Ejercicio del catálogo</translation>
    </message>
    <message>
        <source>Found by</source>
        <translation>Encontrado por</translation>
    </message>
    <message>
        <source>Not in the catalogue</source>
        <translation>No están en el catálogo</translation>
    </message>
    <message>
        <source>Pick the catalogue exercise each name stands for, or keep it unmapped: its sets are kept, but count for no exercise. The choice is remembered for the next import.</source>
        <translation>Elija el ejercicio del catálogo que corresponde a cada nombre, o déjelo sin asignar: sus series se conservan, pero no cuentan para ningún ejercicio. La elección se recuerda para la próxima importación.</translation>
    </message>
    <message>
        <source>Catalogue exercise for %1</source>
        <translation>Ejercicio del catálogo para %1</translation>
    </message>
    <message>
        <source>(keep unmapped)</source>
        <translation>(dejar sin asignar)</translation>
    </message>
    <message>
        <source>your choice</source>
        <translation>su elección</translation>
    </message>
    <message>
        <source>kept unmapped</source>
        <translation>sin asignar</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Import Workouts</source>
        <translation>Importar entrenamientos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message>
        <source>That import is no longer in the database.</source>
        <translation>Esa importación ya no está en la base de datos.</translation>
    </message>
</context>
<context>
    <name>ImportRunsWindow</name>
    <message>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>Remove Imported Workouts</source>
        <translation>Quitar entrenamientos importados</translation>
    </message>
    <message>
        <source>Imports</source>
        <translation>Importaciones</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>No workouts imported yet: &quot;Import Workouts...&quot; in the File menu brings them in.</source>
        <translation>Aún no hay entrenamientos importados: «Importar entrenamientos...», en el menú Archivo, los trae.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the chosen import</source>
        <translation>Quitar la importación seleccionada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Remove the import of &quot;%1&quot; made on %2, and its sets (%3)?</source>
        <translation>¿Quitar la importación de «%1» hecha el %2, y sus series (%3)?</translation>
    </message>
</context>
<context>
    <name>ImportedSessions</name>
    <message>
        <source>Warm-up only</source>
        <translation>Solo calentamiento</translation>
    </message>
    <message>
        <source>Imported (%1)</source>
        <translation>Importado (%1)</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>1 set</source>
        <translation>1 serie</translation>
    </message>
    <message>
        <source>%1 sets</source>
        <translation>%1 series</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file %1 is %2 MB, far larger than a settings file can be. BrawnQuest does not use it and leaves it as it is.</source>
        <translation>El archivo de configuración %1 ocupa %2 MB, mucho más de lo que puede ocupar un archivo de configuración. BrawnQuest no lo usa y lo deja como está.</translation>
    </message>
</context>
<context>
    <name>Intensity</name>
    <message>
        <source>Easy Bodybuilding</source>
        <translation>Musculación fácil</translation>
    </message>
    <message>
        <source>Normal Bodybuilding</source>
        <translation>Musculación normal</translation>
    </message>
    <message>
        <source>Advanced Bodybuilding</source>
        <translation>Musculación avanzada</translation>
    </message>
    <message>
        <source>Easy Weight Loss</source>
        <translation>Pérdida de peso fácil</translation>
    </message>
    <message>
        <source>Normal Weight Loss</source>
        <translation>Pérdida de peso normal</translation>
    </message>
    <message>
        <source>Advanced Weight Loss</source>
        <translation>Pérdida de peso avanzada</translation>
    </message>
    <message>
        <source>Easy Fitness</source>
        <translation>Forma física fácil</translation>
    </message>
    <message>
        <source>Normal Fitness</source>
        <translation>Forma física normal</translation>
    </message>
    <message>
        <source>Advanced Fitness</source>
        <translation>Forma física avanzada</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>IntensityMenu</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Raise Weights Without a Rest</source>
        <translation>Subir pesos sin descanso</translation>
    </message>
    <message>
        <source>Show Weights in Kilograms</source>
        <translation>Mostrar pesos en kilogramos</translation>
    </message>
    <message>
        <source>This change will only be reflected on your next workout</source>
        <translation>Este cambio solo se aplicará en su próximo entrenamiento</translation>
    </message>
</context>
<context>
    <name>InteractiveTab</name>
    <message>
        <source>Interactive (Internet)</source>
        <translation>Interactivo (Internet)</translation>
    </message>
    <message>
        <source>Online Exercise Descriptions</source>
        <translation>Ejercicios explicados en línea</translation>
    </message>
    <message>
        <source>Health and Fitness Forums</source>
        <translation>Foros de salud y forma física</translation>
    </message>
</context>
<context>
    <name>JpegResource</name>
    <message>
        <source>Resource %1 not found</source>
        <translation>No se encuentra el recurso %1</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than any this program shows</source>
        <translation>Una imagen de %1 × %2 píxeles es mayor que cualquiera de las que muestra este programa</translation>
    </message>
    <message>
        <source>Not enough memory for a picture</source>
        <translation>No hay memoria suficiente para una imagen</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes when BrawnQuest is next started.</source>
        <translation>El idioma cambiará la próxima vez que se inicie BrawnQuest.</translation>
    </message>
</context>
<context>
    <name>Meals</name>
    <message>
        <source>Breakfast</source>
        <translation>Desayuno</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation>Tentempiés</translation>
    </message>
</context>
<context>
    <name>MuscleGroup</name>
    <message>
        <source>Chest and Triceps</source>
        <translation>Pecho y tríceps</translation>
    </message>
    <message>
        <source>Back, Biceps and Forearms</source>
        <translation>Espalda, bíceps y antebrazos</translation>
    </message>
    <message>
        <source>Legs and Abs</source>
        <translation>Piernas y abdominales</translation>
    </message>
    <message>
        <source>Shoulders and Abs</source>
        <translation>Hombros y abdominales</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número decimal válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid amount</source>
        <translation>«%1» no es una cantidad válida</translation>
    </message>
</context>
<context>
    <name>NutrientPanel</name>
    <message>
        <source>Calories (Kcal)</source>
        <translation>Calorías (kcal)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Proteínas (g)</translation>
    </message>
    <message>
        <source>Lipid Total [fat] (g)</source>
        <translation>Grasa total (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Hidratos (g)</translation>
    </message>
    <message>
        <source>Fiber Tot (g)</source>
        <translation>Fibra total (g)</translation>
    </message>
    <message>
        <source>Sugars Totals</source>
        <translation>Azúcares totales</translation>
    </message>
    <message>
        <source>Saturated (g)</source>
        <translation>Saturadas (g)</translation>
    </message>
    <message>
        <source>Monounsat.(g)</source>
        <translation>Monoinsat. (g)</translation>
    </message>
    <message>
        <source>Polyunsat. (g)</source>
        <translation>Poliinsat. (g)</translation>
    </message>
    <message>
        <source>Cholesterol (mg)</source>
        <translation>Colesterol (mg)</translation>
    </message>
</context>
<context>
    <name>NutritionCommands</name>
    <message>
        <source>Show Macros</source>
        <translation>Mostrar macros</translation>
    </message>
</context>
<context>
    <name>PassOffer</name>
    <message>
        <source>The pass picture that was sent cannot be used: %1.</source>
        <translation>La imagen de pase enviada no se puede usar: %1.</translation>
    </message>
    <message>
        <source>The pass picture that was sent is not a GIF picture.</source>
        <translation>La imagen de pase enviada no es una imagen GIF.</translation>
    </message>
</context>
<context>
    <name>PassPictureCheck</name>
    <message>
        <source>it is %1 × %2 pixels, more than %3 × %4</source>
        <translation>mide %1 × %2 píxeles, más de %3 × %4</translation>
    </message>
    <message>
        <source>it breaks off before its end</source>
        <translation>se interrumpe antes de su final</translation>
    </message>
    <message>
        <source>a frame of it reaches past %1 × %2</source>
        <translation>uno de sus fotogramas sobrepasa %1 × %2</translation>
    </message>
    <message>
        <source>it has more than %1 frames</source>
        <translation>tiene más de %1 fotogramas</translation>
    </message>
    <message>
        <source>its frames together have more than %1 pixels</source>
        <translation>sus fotogramas suman más de %1 píxeles</translation>
    </message>
</context>
<context>
    <name>PersonalRecords</name>
    <message>
        <source>Record: %1 on %2, one-rep max %3 %4 (Epley)</source>
        <translation>Récord: %1 el %2, 1RM %3 %4 (Epley)</translation>
    </message>
    <message>
        <source>New record: %1</source>
        <translation>Nuevo récord: %1</translation>
    </message>
    <message>
        <source>%1 (imported from %2)</source>
        <translation>%1 (importado de %2)</translation>
    </message>
</context>
<context>
    <name>PictureTabs</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>PlateLoading</name>
    <message>
        <source>%1 is below the %2 bar</source>
        <translation>%1 pesa menos que la barra de %2</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2 or %3</source>
        <translation>No se puede cargar %1: %2 o %3</translation>
    </message>
    <message>
        <source>Bar only</source>
        <translation>Solo la barra</translation>
    </message>
    <message>
        <source>Plates a side: %1</source>
        <translation>Discos por lado: %1</translation>
    </message>
</context>
<context>
    <name>PlateOptions</name>
    <message>
        <source>The bar or plates in options.ini are not usable (a plate must weigh more than 0 and at most 100 lb, a bar at most 1,000 lb): the default bar and plates are used.</source>
        <translation>La barra o los discos de options.ini no se pueden usar (un disco debe pesar más de 0 y como máximo 100 lb, y una barra como máximo 1000 lb): se usan la barra y los discos predeterminados.</translation>
    </message>
</context>
<context>
    <name>PrintJobWatch</name>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The job could not be printed on %1: %2.</source>
        <translation>No se ha podido imprimir el trabajo en %1: %2.</translation>
    </message>
    <message>
        <source>Sent to %1 (job %2)</source>
        <translation>Enviado a %1 (trabajo %2)</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation>Impreso en %1</translation>
    </message>
    <message>
        <source>the printing system aborted the job</source>
        <translation>el sistema de impresión interrumpió el trabajo</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>el trabajo se canceló</translation>
    </message>
</context>
<context>
    <name>PrintTab</name>
    <message>
        <source>Your workout is being printed</source>
        <translation>Se está imprimiendo su entrenamiento</translation>
    </message>
    <message>
        <source>Printing complete</source>
        <translation>Impresión terminada</translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>the pages could not be written</source>
        <translation>no se han podido escribir las páginas</translation>
    </message>
    <message>
        <source>No printer found, and &quot;%1&quot; could not be saved: %2.</source>
        <translation>No se ha encontrado ninguna impresora y no se ha podido guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>No printer found: saved %1</source>
        <translation>No se ha encontrado ninguna impresora: se ha guardado %1</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>The charts cannot be drawn</source>
        <translation>No se pueden dibujar los gráficos</translation>
    </message>
    <message>
        <source>The network cannot be used</source>
        <translation>No se puede usar la red</translation>
    </message>
    <message>
        <source>Nothing can be printed</source>
        <translation>No se puede imprimir nada</translation>
    </message>
</context>
<context>
    <name>Progression</name>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>Exercise %1 is not in the catalogue</source>
        <translation>El ejercicio %1 no está en el catálogo</translation>
    </message>
    <message>
        <source>%1 of %2 reviewed workouts since the last raise</source>
        <translation>%1 de %2 entrenamientos revisados desde la última subida</translation>
    </message>
    <message>
        <source>raise due: the next workout done raises the weight to %1</source>
        <translation>toca subir: el próximo entrenamiento hecho sube a %1</translation>
    </message>
    <message>
        <source>waiting for a rest of more than %1 days</source>
        <translation>esperando un descanso de más de %1 días</translation>
    </message>
    <message>
        <source>no further automatic raise: change the weight by hand</source>
        <translation>sin más subidas automáticas: cambie el peso a mano</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>QtNetworkHttp</name>
    <message>
        <source>Connection timed out: no complete answer within %1 s</source>
        <translation>Se agotó el tiempo de conexión: no llegó ninguna respuesta completa en %1 s</translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <translation>El protocolo «%1» es desconocido</translation>
    </message>
    <message>
        <source>Secure connections (https) cannot be made on this computer</source>
        <translation>En este equipo no se pueden establecer conexiones seguras (https)</translation>
    </message>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation>Error al transferir %1; el servidor respondió: %2</translation>
    </message>
    <message>
        <source>The server %1 sent the request on to a file on this computer, %2: that is not followed.</source>
        <translation>El servidor %1 redirigió la solicitud a un archivo de este equipo, %2: no se sigue.</translation>
    </message>
    <message>
        <source>The server %1 sent the request on to another server, %2: only addresses on %1 are followed.</source>
        <translation>El servidor %1 redirigió la solicitud a otro servidor, %2: solo se siguen direcciones de %1.</translation>
    </message>
    <message>
        <source>The server %1 sent the request on more than %2 times.</source>
        <translation>El servidor %1 redirigió la solicitud más de %2 veces.</translation>
    </message>
    <message>
        <source>The transfer was stopped</source>
        <translation>Se ha detenido la transferencia</translation>
    </message>
    <message>
        <source>The answer from %1 is broken: %2</source>
        <translation>La respuesta de %1 está dañada: %2</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Record (%1)</source>
        <translation>Récord (%1)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Reps.</translation>
    </message>
    <message>
        <source>One-rep max, Epley (%1)</source>
        <translation>1RM, Epley (%1)</translation>
    </message>
</context>
<context>
    <name>ReportPainting</name>
    <message>
        <source>GYM OWNERS DOUBLE YOUR MEMBERSHIP VISIT %1</source>
        <translation>PROPIETARIOS DE GIMNASIOS: DUPLIQUEN SUS SOCIOS. VISITEN %1</translation>
    </message>
</context>
<context>
    <name>RestTimer</name>
    <message>
        <source>Rest stopped</source>
        <translation>Descanso detenido</translation>
    </message>
    <message>
        <source>Rest started: %1</source>
        <translation>Descanso iniciado: %1</translation>
    </message>
    <message>
        <source>Rest: %1 left</source>
        <translation>Descanso: quedan %1</translation>
    </message>
    <message>
        <source>START REST</source>
        <translation>DESCANSAR</translation>
    </message>
    <message>
        <source>STOP REST</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Start or stop the rest between sets</source>
        <translation>Iniciar o detener el descanso entre series</translation>
    </message>
    <message>
        <source>Rest timer</source>
        <translation>Temporizador de descanso</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Descanso %1</translation>
    </message>
    <message>
        <source>Rest over!</source>
        <translation>¡Fin del descanso!</translation>
    </message>
    <message>
        <source>Rest over</source>
        <translation>Fin del descanso</translation>
    </message>
    <message>
        <source>Time for your next set</source>
        <translation>Es la hora de su siguiente serie</translation>
    </message>
</context>
<context>
    <name>RestoringCopy</name>
    <message>
        <source>it</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; is full (%2)</source>
        <translation>la carpeta de datos «%1» está llena (%2)</translation>
    </message>
    <message>
        <source>it cannot be copied into the data folder &quot;%1&quot; (%2)</source>
        <translation>no se puede copiar en la carpeta de datos «%1» (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>no se puede leer %1 (%2)</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; beside it cannot be used: %2</source>
        <translation>el archivo «%1» que lo acompaña no se puede usar: %2</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; beside it</source>
        <translation>el archivo «%1» que lo acompaña</translation>
    </message>
    <message>
        <source>its journal &quot;%1&quot; belongs to a transaction over several databases, which BrawnQuest never writes</source>
        <translation>su diario «%1» pertenece a una transacción de varias bases de datos, que BrawnQuest nunca escribe</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>This program will automatically increase weight for you, but for the 1st day you must input the amount of weight you can comfortably lift for 10 reps. Please change the 1 to this weight amount, you only have to do this once.</source>
        <translation>Este programa aumentará el peso automáticamente por usted, pero el primer día debe introducir el peso que puede levantar cómodamente 10 veces. Cambie el 1 por ese peso; solo tendrá que hacerlo una vez.</translation>
    </message>
</context>
<context>
    <name>SpokenValue</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A value label&apos;s name for screen readers: its caption, then its value.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StartingWeights</name>
    <message>
        <source>A starting weight must be from 1 to 250 lbs.</source>
        <translation>Un peso inicial debe estar entre 1 y 250 lb.</translation>
    </message>
</context>
<context>
    <name>StartingWeightsWindow</name>
    <message>
        <source>from %1 %2 × %3 on %4</source>
        <translation>de %1 %2 × %3 el %4</translation>
    </message>
    <message>
        <source>Starting Weights</source>
        <translation>Pesos iniciales</translation>
    </message>
    <message>
        <source>These exercises still start at 1. Each proposal is the best working set of its latest imported session, brought to the exercise&apos;s reps. Keep the ones you want, change a weight if you like, and press OK.</source>
        <translation>Estos ejercicios aún empiezan en 1. Cada propuesta es la mejor serie efectiva de su última sesión importada, adaptada a las repeticiones del ejercicio. Conserve las que quiera, cambie un peso si lo desea y pulse Aceptar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start %1 at the weight proposed</source>
        <translation>Empezar %1 con el peso propuesto</translation>
    </message>
    <message>
        <source>Starting weight of %1 in %2</source>
        <translation>Peso inicial de %1 en %2</translation>
    </message>
    <message>
        <source>The starting weight of %1 must lie between %2 and %3 %4.</source>
        <translation>El peso inicial de %1 debe estar entre %2 y %3 %4.</translation>
    </message>
</context>
<context>
    <name>StoreDefinitions</name>
    <message>
        <source>The program&apos;s own database layout cannot be read</source>
        <translation>No se puede leer la estructura de la base de datos del propio programa</translation>
    </message>
    <message>
        <source>it has no %1 %2</source>
        <translation>no tiene %1 %2</translation>
    </message>
    <message>
        <source>its %1 %2 is not the one BrawnQuest defines</source>
        <translation>su %1 %2 no es el que define BrawnQuest</translation>
    </message>
    <message>
        <source>it has an extra %1 %2, which BrawnQuest never makes</source>
        <translation>tiene un %1 %2 adicional, que BrawnQuest nunca crea</translation>
    </message>
</context>
<context>
    <name>StoreFileMenu</name>
    <message>
        <source>Export Body Weight (CSV)...</source>
        <translation>Exportar peso corporal (CSV)...</translation>
    </message>
    <message>
        <source>Export Body Weight</source>
        <translation>Exportar peso corporal</translation>
    </message>
    <message>
        <source>BrawnQuest databases (*.mdb);;All files (*)</source>
        <translation>Bases de datos de BrawnQuest (*.mdb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Back Up Database...</source>
        <translation>Hacer copia de seguridad...</translation>
    </message>
    <message>
        <source>Restore Database...</source>
        <translation>Restaurar base de datos...</translation>
    </message>
    <message>
        <source>Export Workouts (CSV)...</source>
        <translation>Exportar entrenamientos (CSV)...</translation>
    </message>
    <message>
        <source>Export Food Diary (CSV)...</source>
        <translation>Exportar diario de comidas (CSV)...</translation>
    </message>
    <message>
        <source>Back Up Database</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>The database was backed up to &quot;%1&quot;.</source>
        <translation>Se ha hecho una copia de seguridad de la base de datos en «%1».</translation>
    </message>
    <message>
        <source>Restore Database</source>
        <translation>Restaurar base de datos</translation>
    </message>
    <message>
        <source>The database was restored from &quot;%1&quot;. The replaced database was kept as &quot;%2&quot;.
The program now starts over on the restored database.</source>
        <translation>Se ha restaurado la base de datos desde «%1». La base de datos sustituida se ha guardado como «%2».
El programa se reinicia ahora con la base de datos restaurada.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was written.</source>
        <translation>Se ha escrito el archivo «%1».</translation>
    </message>
    <message>
        <source>Export Workouts</source>
        <translation>Exportar entrenamientos</translation>
    </message>
    <message>
        <source>Export Food Diary</source>
        <translation>Exportar diario de comidas</translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>The backup &quot;%1&quot; could not be written: %2</source>
        <translation>No se ha podido escribir la copia de seguridad «%1»: %2</translation>
    </message>
    <message>
        <source>it keeps a write-ahead log (WAL journal mode), which a BrawnQuest database never does</source>
        <translation>usa un registro de escritura anticipada (modo de diario WAL), que una base de datos de BrawnQuest nunca usa</translation>
    </message>
    <message>
        <source>it was written by a newer version of BrawnQuest (store layout %1; this version knows layouts up to %2)</source>
        <translation>lo escribió una versión más reciente de BrawnQuest (estructura %1; esta versión conoce hasta la %2)</translation>
    </message>
    <message>
        <source>it cannot be brought from store layout %1 to %2 (%3)</source>
        <translation>no se puede pasar de la estructura %1 a la %2 (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2.
The current database was not changed.</source>
        <translation>No se puede restaurar «%1»: %2.
No se ha modificado la base de datos actual.</translation>
    </message>
    <message>
        <source>A backup cannot be written over the database in use.</source>
        <translation>No se puede escribir una copia de seguridad sobre la base de datos en uso.</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>it is the database in use</source>
        <translation>es la base de datos en uso</translation>
    </message>
    <message>
        <source>the current database cannot be moved aside</source>
        <translation>no se puede apartar la base de datos actual</translation>
    </message>
    <message>
        <source>it cannot be put in place</source>
        <translation>no se puede poner en su sitio</translation>
    </message>
</context>
<context>
    <name>StoreShape</name>
    <message>
        <source>%1 is not a BrawnQuest store: it has no %2.</source>
        <translation>%1 no es una base de datos de BrawnQuest: no tiene %2.</translation>
    </message>
</context>
<context>
    <name>StoreVersion</name>
    <message>
        <source>%1 was written by a newer version of BrawnQuest (store layout %2; this version knows layouts up to %3). It has been left unchanged: open it with the newer version.</source>
        <translation>%1 lo escribió una versión más reciente de BrawnQuest (estructura %2; esta versión conoce hasta la %3). No se ha modificado: ábralo con la versión más reciente.</translation>
    </message>
    <message>
        <source>no copy of the old file could be written to %1</source>
        <translation>no se ha podido escribir ninguna copia del archivo antiguo en %1</translation>
    </message>
    <message>
        <source>%1 could not be upgraded from store layout %2 to %3 and has been left unchanged: %4</source>
        <translation>%1 no se ha podido actualizar de la estructura %2 a la %3 y no se ha modificado: %4</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The pass picture %1 is not shown: %2.</source>
        <translation>La imagen de pase %1 no se muestra: %2.</translation>
    </message>
    <message>
        <source>Read only: %1 cannot be written, so no new day can start. This is your last workout, of %2.</source>
        <translation>Solo lectura: no se puede escribir en %1, así que no puede empezar ningún día nuevo. Este es su último entrenamiento, del %2.</translation>
    </message>
    <message>
        <source>Read only: %1 cannot be written, so no new day can start, and it holds no workout yet.</source>
        <translation>Solo lectura: no se puede escribir en %1, así que no puede empezar ningún día nuevo, y aún no contiene ningún entrenamiento.</translation>
    </message>
    <message>
        <source>The pass picture %1 cannot be read: %2</source>
        <translation>No se puede leer la imagen de pase %1: %2</translation>
    </message>
    <message>
        <source>Train with a partner!</source>
        <translation>¡Entrene en pareja!</translation>
    </message>
    <message>
        <source>Print a free 7-day gym pass for your friends and bring them along to a participating gym.</source>
        <translation>Imprima un pase gratuito de 7 días para sus amigos y vaya con ellos a un gimnasio participante.</translation>
    </message>
    <message>
        <source>Free pass picture</source>
        <translation>Imagen del pase gratuito</translation>
    </message>
    <message>
        <source>Print free 7 day pass</source>
        <translation>Imprimir pase gratis</translation>
    </message>
    <message>
        <source>Start today&apos;s workout</source>
        <translation>Empezar rutina</translation>
    </message>
    <message>
        <source>There is a problem with your software!</source>
        <translation>¡Hay un problema con su software!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Calendar...</source>
        <translation>Calendario...</translation>
    </message>
    <message>
        <source>Body Weight...</source>
        <translation>Peso corporal...</translation>
    </message>
    <message>
        <source>Records...</source>
        <translation>Récords...</translation>
    </message>
    <message>
        <source>Daily Goals...</source>
        <translation>Objetivos diarios...</translation>
    </message>
    <message>
        <source>New Food...</source>
        <translation>Nuevo alimento...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Intensity: Easy</source>
        <translation>Intensidad: fácil</translation>
    </message>
    <message>
        <source>Intensity: Normal</source>
        <translation>Intensidad: normal</translation>
    </message>
    <message>
        <source>Intensity: Advanced</source>
        <translation>Intensidad: avanzada</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Intensity</source>
        <translation>&amp;Intensidad</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>Aviso &amp;legal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Tell your friends about BrawnQuest!</source>
        <translation>¡Hable de BrawnQuest a sus amigos!</translation>
    </message>
    <message>
        <source>Today&apos;s Workout</source>
        <translation>Entrenamiento de hoy</translation>
    </message>
    <message>
        <source>My Workouts</source>
        <translation>Mis entrenamientos</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interactivo</translation>
    </message>
    <message>
        <source>Print Workout</source>
        <translation>Imprimir rutina</translation>
    </message>
    <message>
        <source>Print 7 Day Pass</source>
        <translation>Imprimir pase 7 días</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Índice de masa corporal</translation>
    </message>
    <message>
        <source>Email A Friend</source>
        <translation>Invita a un amigo</translation>
    </message>
    <message>
        <source>Calorie Counter</source>
        <translation>Contador de calorías</translation>
    </message>
    <message>
        <source>Calorie History</source>
        <translation>Historial de calorías</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Frecuencia cardíaca</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Key: %1</source>
        <translation>Tecla: %1</translation>
    </message>
    <message>
        <source>This program is designed to add or subtract weight at the perfect time for maximum 
results.In order to do this properly, you must provide accurate information about your 
past workouts.If you did not complete yesterday&apos;s workout 100%, then please select 
NO, if your workout was completed 100% please select YES.</source>
        <translation>Este programa está pensado para añadir o quitar peso en el momento justo y lograr los mejores resultados. Para ello, debe dar información exacta sobre sus entrenamientos anteriores. Si no completó al 100 % el entrenamiento de ayer, seleccione NO; si lo completó al 100 %, seleccione SÍ.</translation>
    </message>
    <message>
        <source>Did you complete yesterday&apos;s workout?</source>
        <translation>¿Completó el entrenamiento de ayer?</translation>
    </message>
    <message>
        <source>YESTERDAY&apos;S WORKOUT</source>
        <translation>ENTRENAMIENTO DE AYER</translation>
    </message>
    <message>
        <source>Yes, yesterday&apos;s workout was completed</source>
        <translation>Sí, completé el entrenamiento de ayer</translation>
    </message>
    <message>
        <source>No, yesterday&apos;s workout was not completed</source>
        <translation>No, no completé el entrenamiento de ayer</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>the key that answers yes</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the key that answers no</comment>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Calculate Your BPM</source>
        <translation>Calcule sus pulsaciones</translation>
    </message>
    <message>
        <source>Find your pulse at the wrist or at the neck. Click CALCULATE, then count every beat for 15 seconds.</source>
        <translation>Busque el pulso en la muñeca o en el cuello. Haga clic en CALCULAR y cuente cada latido durante 15 segundos.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Find a strong source of your pulse and start counting once you have clicked the button.</source>
        <translation>Busque un punto donde note bien el pulso y empiece a contar en cuanto haga clic en el botón.</translation>
    </message>
    <message>
        <source>HR CALC</source>
        <translation>CÁLCULO FC</translation>
    </message>
    <message>
        <source>Please enter the total now!</source>
        <translation>¡Introduzca ahora el total!</translation>
    </message>
    <message>
        <source>Seconds counted: %1</source>
        <translation>Segundos contados: %1</translation>
    </message>
</context>
<context>
    <name>Tdm1</name>
    <message>
        <source>Your workouts can be read, but nothing you change can be stored. Give your user write permission on the store and its folder, or copy the folder to one you can write and start BrawnQuest with --data-dir on that copy.</source>
        <translation>Sus entrenamientos se pueden leer, pero no se puede guardar nada de lo que cambie. Dé a su usuario permiso de escritura sobre la base de datos y su carpeta, o copie la carpeta en una en la que pueda escribir e inicie BrawnQuest con --data-dir sobre esa copia.</translation>
    </message>
    <message>
        <source>The data module has not been created</source>
        <translation>No se ha creado el módulo de datos</translation>
    </message>
    <message>
        <source>The store %1 cannot be written (%2).

%3</source>
        <translation>No se puede escribir en la base de datos %1 (%2).

%3</translation>
    </message>
    <message>
        <source>The store %1 cannot be written: its folder cannot be written (%2).

%3</source>
        <translation>No se puede escribir en la base de datos %1: no se puede escribir en su carpeta (%2).

%3</translation>
    </message>
    <message>
        <source>The store %1 cannot be written: %2</source>
        <translation>No se puede escribir en la base de datos %1: %2</translation>
    </message>
    <message>
        <source>The store cannot be reopened inside a transaction</source>
        <translation>La base de datos no se puede volver a abrir dentro de una transacción</translation>
    </message>
    <message>
        <source>The store cannot be closed inside a transaction</source>
        <translation>La base de datos no se puede cerrar dentro de una transacción</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>La base de datos no está abierta</translation>
    </message>
    <message>
        <source>The action was not completed and has been undone</source>
        <translation>La acción no se ha completado y se ha deshecho</translation>
    </message>
</context>
<context>
    <name>TfmCustom</name>
    <message>
        <source>Custom Workout</source>
        <translation>Entrenamiento personalizado</translation>
    </message>
    <message>
        <source>Exercises to choose from...</source>
        <translation>Ejercicios para elegir...</translation>
    </message>
    <message>
        <source>Exercises to choose from</source>
        <translation>Ejercicios para elegir</translation>
    </message>
    <message>
        <source>Move to custom workout</source>
        <translation>Pasar al entrenamiento personalizado</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Move all back</source>
        <translation>Devolver todos</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
</context>
<context>
    <name>TfmDis</name>
    <message>
        <source>
&lt;h2&gt;Disclaimer&lt;/h2&gt;
&lt;p&gt;BrawnQuest is a planning aid for physical exercise. It is not medical advice. Before you begin this or any
other exercise program, have a complete medical check-up and ask your physician whether the exercises, weights
and durations the program suggests are suitable for you.&lt;/p&gt;
&lt;p&gt;Do not use this program if you are pregnant or may be pregnant, if you have or have had heart disease, high
blood pressure, chest pain, dizziness or fainting, breathing difficulties, diabetes, a bone, joint, back or muscle
injury or condition that could be made worse by exercise, if you are recovering from an illness or operation, or
if your physician has advised you to limit physical activity. Stop exercising at once and seek medical help if you
feel pain, faintness, shortness of breath or discomfort of any kind.&lt;/p&gt;
&lt;p&gt;Weight training and cardiovascular exercise carry an inherent risk of injury, including injury from lifting
weights that are too heavy, from poor technique and from equipment. Use correct form, warm up before each
workout, use a spotter for free weights and follow the instructions of the equipment&apos;s maker and of the staff of
your gym. You take part in any exercise at your own risk.&lt;/p&gt;
&lt;p&gt;Children and teenagers must not use this program or any exercise equipment without the supervision of a
responsible adult.&lt;/p&gt;
&lt;p&gt;The program and its information are provided &quot;as is&quot;, without warranties of any kind, express or implied,
including but not limited to warranties of accuracy, completeness, merchantability or fitness for a particular
purpose. No warranty is given that the program will meet your requirements or that its results will be achieved.&lt;/p&gt;
&lt;p&gt;The statements made about this program and the products mentioned in it have not been evaluated by the U.S. Food
and Drug Administration. They are not intended to diagnose, treat, cure or prevent any disease.&lt;/p&gt;
&lt;p&gt;By using this program you agree to hold harmless its maker, distributors and their employees and agents from any
claim, loss, injury or damage, direct or indirect, arising from your use of the program or of the exercises and
information it contains.&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;Aviso legal&lt;/h2&gt;
&lt;p&gt;BrawnQuest es una ayuda para planificar el ejercicio físico. No es un consejo médico. Antes de empezar este o cualquier
otro programa de ejercicio, hágase un reconocimiento médico completo y pregunte a su médico si los ejercicios, los pesos
y las duraciones que propone el programa son adecuados para usted.&lt;/p&gt;
&lt;p&gt;No use este programa si está o puede estar embarazada, si padece o ha padecido una enfermedad cardíaca, hipertensión,
dolor en el pecho, mareos o desmayos, dificultades respiratorias, diabetes, una lesión o afección ósea, articular, de
espalda o muscular que el ejercicio pueda empeorar, si se está recuperando de una enfermedad o de una operación, o si su
médico le ha aconsejado limitar la actividad física. Deje de hacer ejercicio de inmediato y busque ayuda médica si
siente dolor, desfallecimiento, falta de aliento o cualquier tipo de malestar.&lt;/p&gt;
&lt;p&gt;El entrenamiento con pesas y el ejercicio cardiovascular conllevan un riesgo inherente de lesión, incluidas las lesiones
por levantar pesos demasiado pesados, por una técnica deficiente y por el equipo. Use una técnica correcta, caliente antes
de cada entrenamiento, entrene con un compañero que le asista con los pesos libres y siga las instrucciones del fabricante
del equipo y del personal de su gimnasio. Usted participa en cualquier ejercicio bajo su propia responsabilidad.&lt;/p&gt;
&lt;p&gt;Los niños y los adolescentes no deben usar este programa ni ningún equipo de ejercicio sin la supervisión de un
adulto responsable.&lt;/p&gt;
&lt;p&gt;El programa y su información se ofrecen «tal cual», sin garantías de ningún tipo, expresas o implícitas, incluidas,
entre otras, las garantías de exactitud, integridad, comerciabilidad o idoneidad para un fin determinado. No se garantiza
que el programa cumpla sus requisitos ni que se alcancen sus resultados.&lt;/p&gt;
&lt;p&gt;Las afirmaciones sobre este programa y los productos que en él se mencionan no han sido evaluadas por la Food and Drug
Administration (FDA) de los EE. UU. No pretenden diagnosticar, tratar, curar ni prevenir ninguna enfermedad.&lt;/p&gt;
&lt;p&gt;Al usar este programa, usted acepta eximir a su fabricante, a sus distribuidores y a los empleados y agentes de estos
de toda reclamación, pérdida, lesión o daño, directo o indirecto, que se derive del uso del programa o de los ejercicios
y la información que contiene.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Legal Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Legal disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Scroll the disclaimer</source>
        <translation>Desplazar el aviso legal</translation>
    </message>
    <message>
        <source>This is a translation: the English text is the one that holds.</source>
        <translation>Esta es una traducción: el texto válido es el inglés.</translation>
    </message>
    <message>
        <source>Show the English Text</source>
        <translation>Ver el texto en inglés</translation>
    </message>
    <message>
        <source>Show the Translation</source>
        <translation>Ver la traducción</translation>
    </message>
</context>
<context>
    <name>TfmExercise</name>
    <message>
        <source>Record</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Weight must be a number of kilograms from %1 to %2</source>
        <translation>El peso debe ser un número de kilogramos de %1 a %2</translation>
    </message>
    <message>
        <source>Weight must be a whole number of pounds from %1 to %2</source>
        <translation>El peso debe ser un número entero de libras de %1 a %2</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progresión</translation>
    </message>
    <message>
        <source>Exercise View</source>
        <translation>Vista del ejercicio</translation>
    </message>
    <message>
        <source>Exercise picture</source>
        <translation>Imagen del ejercicio</translation>
    </message>
    <message>
        <source>Reps</source>
        <translation>Reps.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progreso...</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Weight in kilograms</source>
        <translation>Peso en kilogramos</translation>
    </message>
    <message>
        <source>Reps must be a whole number from 1 to 100</source>
        <translation>Las repeticiones deben ser un número entero de 1 a 100</translation>
    </message>
    <message>
        <source>Please enter a weight</source>
        <translation>Introduzca un peso</translation>
    </message>
</context>
<context>
    <name>TfmPrint</name>
    <message>
        <source>Print result</source>
        <translation>Resultado de la impresión</translation>
    </message>
    <message>
        <source>Print Free Pass</source>
        <translation>Imprimir pase gratuito</translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation>Pase gratuito de 7 días para el gimnasio</translation>
    </message>
    <message>
        <source>Your free 7 day gym pass appears here once you have signed up.</source>
        <translation>Su pase gratuito de 7 días para el gimnasio aparece aquí cuando se haya registrado.</translation>
    </message>
    <message>
        <source>Terms of the free pass</source>
        <translation>Condiciones del pase gratuito</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Print the free pass</source>
        <translation>Imprimir el pase gratuito</translation>
    </message>
</context>
<context>
    <name>TfmRecords</name>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>No records yet: a record is an exercise&apos;s heaviest weight on a workout reviewed as done.</source>
        <translation>Aún no hay récords: un récord es el peso más alto de un ejercicio en un entrenamiento revisado como hecho.</translation>
    </message>
    <message>
        <source>Records list</source>
        <translation>Lista de récords</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>One-rep max estimated by Epley&apos;s formula: weight × (1 + reps ÷ 30), with the exercise&apos;s reps in the catalogue (an imported set&apos;s own). F2 to F6 sort by a column.</source>
        <translation>1RM (máximo a una repetición) estimado con la fórmula de Epley: peso × (1 + repeticiones ÷ 30), con las repeticiones del ejercicio en el catálogo (las propias en una serie importada). De F2 a F6 se ordena por una columna.</translation>
    </message>
</context>
<context>
    <name>TfmRegWeb</name>
    <message>
        <source>We do not currently have a gym in your zip code on our network, but you can use the Pan-Club free 7 day pass 
<byte value="xd"/>at any gym in your area for a free trial gym membership as most gyms will accept our 7 day passes.</source>
        <translation>Por ahora no tenemos ningún gimnasio de nuestra red en su código postal, pero puede usar el pase gratuito de 7 días de Pan-Club 
<byte value="xd"/>en cualquier gimnasio de su zona para probarlo gratis, ya que la mayoría de los gimnasios aceptan nuestros pases de 7 días.</translation>
    </message>
    <message>
        <source>Free Gym Pass</source>
        <translation>Pase gratuito</translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation>Pase gratuito de 7 días para el gimnasio</translation>
    </message>
    <message>
        <source>Register now and we will find a participating gym near you.</source>
        <translation>Regístrese ahora y le buscaremos un gimnasio participante cerca de usted.</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>C. postal</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Please make sure you are connected to the Internet!</source>
        <translation>Compruebe que está conectado a Internet.</translation>
    </message>
    <message>
        <source>Please enter an email address!</source>
        <translation>Introduzca una dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>Please enter a zip code!</source>
        <translation>Introduzca un código postal.</translation>
    </message>
    <message>
        <source>Already registered</source>
        <translation>Ya registrado</translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <source>Welcome to BrawnQuest</source>
        <translation>Bienvenido a BrawnQuest</translation>
    </message>
    <message>
        <source>Welcome to BrawnQuest!</source>
        <translation>¡Bienvenido a BrawnQuest!</translation>
    </message>
    <message>
        <source>BrawnQuest recommends the exercises, the weights and the repetitions, and remembers each workout. Before your first workout, find out at your gym how much weight you can handle, or use your free 7-day pass.</source>
        <translation>BrawnQuest recomienda los ejercicios, los pesos y las repeticiones, y recuerda cada entrenamiento. Antes de su primer entrenamiento, averigüe en su gimnasio cuánto peso puede manejar, o use su pase gratuito de 7 días.</translation>
    </message>
    <message>
        <source>Do Not Show Again: off</source>
        <translation>No volver a mostrar: desactivado</translation>
    </message>
    <message>
        <source>Do Not Show Again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>CONTINUE &gt;&gt;</source>
        <translation>CONTINUAR &gt;&gt;</translation>
    </message>
    <message>
        <source>Do Not Show Again: on</source>
        <translation>No volver a mostrar: activado</translation>
    </message>
</context>
<context>
    <name>TfmWeightChart</name>
    <message>
        <source>Weight Progress</source>
        <translation>Progreso del peso</translation>
    </message>
    <message>
        <source>Timed exercise: no weight to chart</source>
        <translation>Ejercicio por tiempo: no hay peso que representar</translation>
    </message>
    <message>
        <source>No workout with this exercise yet: the chart fills as you train.</source>
        <translation>Aún no hay entrenamientos con este ejercicio: el gráfico se irá llenando a medida que entrene.</translation>
    </message>
</context>
<context>
    <name>TfoGoal</name>
    <message>
        <source>CLICK HERE  TO CREATE A CUSTOM WORKOUT!!</source>
        <translation>¡¡CLIC AQUÍ PARA CREAR UNA RUTINA!!</translation>
    </message>
    <message>
        <source>Choose your goal</source>
        <translation>Elija su objetivo</translation>
    </message>
    <message>
        <source>Scientifically designed workout routines</source>
        <translation>Rutinas de entrenamiento con base científica</translation>
    </message>
    <message>
        <source>Please select an exercise option below:</source>
        <translation>Seleccione una de las opciones de ejercicio:</translation>
    </message>
</context>
<context>
    <name>TodaySheet</name>
    <message>
        <source>3 Sets of %1 reps each</source>
        <translation>3 series de %1 reps.</translation>
    </message>
    <message>
        <source>%1 Lbs</source>
        <translation>%1 lb</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>UserFoods</name>
    <message>
        <source>Energy (kcal)</source>
        <translation>Energía (kcal)</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Proteínas (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Grasas (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Hidratos (g)</translation>
    </message>
    <message>
        <source>Fibre (g)</source>
        <translation>Fibra (g)</translation>
    </message>
    <message>
        <source>Sugars (g)</source>
        <translation>Azúcares (g)</translation>
    </message>
    <message>
        <source>That food is no longer in the store.</source>
        <translation>Ese alimento ya no está en la base de datos.</translation>
    </message>
    <message>
        <source>Name must not be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Name must not contain &quot;|&quot;.</source>
        <translation>El nombre no puede contener «|».</translation>
    </message>
    <message>
        <source>Serving needs both its name and its grams, or neither.</source>
        <translation>La ración necesita su nombre y sus gramos, o ninguno de los dos.</translation>
    </message>
    <message>
        <source>Serving (g)</source>
        <translation>Ración (g)</translation>
    </message>
</context>
<context>
    <name>WebAddresses</name>
    <message>
        <source>FREE SOFTWARE - %1</source>
        <translation>SOFTWARE GRATUITO - %1</translation>
    </message>
    <message>
        <source>A friend has sent you the following link to a revolutionary free workout software. <byte value="xd"/>
<byte value="xd"/>
Click here to download:     <byte value="xd"/>
 %1</source>
        <translation>Un amigo le ha enviado el siguiente enlace a un revolucionario programa de entrenamiento gratuito. <byte value="xd"/>
<byte value="xd"/>
Haga clic aquí para descargarlo:     <byte value="xd"/>
 %1</translation>
    </message>
</context>
<context>
    <name>WeightChart</name>
    <message>
        <source>Weight chart</source>
        <translation>Gráfico de peso</translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation>Peso (%1)</translation>
    </message>
    <message>
        <source>Workouts reviewed as done</source>
        <translation>Entrenamientos revisados como hechos</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
</context>
<context>
    <name>WeightUnits</name>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>lbs</source>
        <translation>lb</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>No se ha podido escribir «%1»: %2</translation>
    </message>
</context>
<context>
    <name>WorkoutFile</name>
    <message>
        <source>unreadable number</source>
        <translation>número ilegible</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unidad desconocida</translation>
    </message>
    <message>
        <source>unreadable date</source>
        <translation>fecha ilegible</translation>
    </message>
    <message>
        <source>date before 1970</source>
        <translation>fecha anterior a 1970</translation>
    </message>
    <message>
        <source>date in the future</source>
        <translation>fecha futura</translation>
    </message>
    <message>
        <source>Strong, Hevy, FitNotes, BrawnQuest&apos;s own workouts CSV</source>
        <translation>Strong, Hevy, FitNotes, el CSV de entrenamientos de BrawnQuest</translation>
    </message>
    <message>
        <source>unknown set kind</source>
        <translation>tipo de serie desconocido</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;. %2</source>
        <translation>No se puede importar «%1». %2</translation>
    </message>
    <message>
        <source>Line %1 is not text (a NUL byte or invalid UTF-8).</source>
        <translation>La línea %1 no es texto (un byte NUL o UTF-8 no válido).</translation>
    </message>
    <message>
        <source>Its first line matches none of the formats known: %1.</source>
        <translation>Su primera línea no coincide con ninguno de los formatos conocidos: %1.</translation>
    </message>
    <message>
        <source>Line %1 has %2 fields where the header has %3.</source>
        <translation>La línea %1 tiene %2 campos y la cabecera tiene %3.</translation>
    </message>
    <message>
        <source>no exercise named</source>
        <translation>no se indica ningún ejercicio</translation>
    </message>
    <message>
        <source>empty set (no weight, reps, distance or time)</source>
        <translation>serie vacía (sin peso, repeticiones, distancia ni tiempo)</translation>
    </message>
</context>
<context>
    <name>WorkoutSheetGrid</name>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Offers and hints</source>
        <translation>Ofertas y consejos</translation>
    </message>
    <message>
        <source>Supplement sale at the on-line shop</source>
        <translation>Rebajas en suplementos en la tienda en línea</translation>
    </message>
    <message>
        <source>Today&apos;s workout</source>
        <translation>Entrenamiento de hoy</translation>
    </message>
</context>
<context>
    <name>WorkoutTab</name>
    <message>
        <source>Quick tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>CHANGE GOAL</source>
        <translation>CAMBIAR OBJETIVO</translation>
    </message>
    <message>
        <source>CHANGE EXERCISES</source>
        <translation>CAMBIAR EJERCICIOS</translation>
    </message>
</context>
<context>
    <name>ZoneGrid</name>
    <message>
        <source>AGE</source>
        <translation>EDAD</translation>
    </message>
    <message>
        <source>maxHR</source>
        <translation>FCmáx</translation>
    </message>
    <message>
        <source>Warm Up Zone</source>
        <translation>Calentamiento</translation>
    </message>
    <message>
        <source>Fitness Zone</source>
        <translation>Forma física</translation>
    </message>
    <message>
        <source>Aerobic Zone</source>
        <translation>Aeróbica</translation>
    </message>
    <message>
        <source>Anaerobic Zone</source>
        <translation>Anaeróbica</translation>
    </message>
    <message>
        <source>Red Zone</source>
        <translation>Zona roja</translation>
    </message>
    <message>
        <source>Heart-rate zones</source>
        <translation>Zonas de frecuencia cardíaca</translation>
    </message>
</context>
</TS>
